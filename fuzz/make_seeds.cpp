// Writes save slots and packed saves as the game stores them, as seeds of their fuzz targets.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_Slot.h"
#include "game/data/profile/ZipConverter.h"

namespace {

// Binary mode keeps the bytes exactly as given, without newline translation. The temporary stream
// closes at the end of its statement, so the file is complete on return.
void write(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Both seeds come from the same serialized text, one plain and one packed; if packing yields no
// block, only the .json file is written.
void writeSave(const std::filesystem::path& seeds, const std::string& name, Root::ROOT_Slot& slot) {
    const std::string text = slot.Serialize();
    write(seeds / "slot" / (name + ".json"), text);
    const std::optional<std::vector<uint8_t>> block = Root::ZipConverter().ConvertStringToZip(text);
    if (block) write(seeds / "packed_save" / (name + ".bin"), {reinterpret_cast<const char*>(block->data()), block->size()});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fuzz_seeds <seeds folder>\n");
        return 2;
    }
    Root::ROOT_Slot blank;
    writeSave(argv[1], "blank", blank);
    Root::ROOT_Slot named("Anna");
    writeSave(argv[1], "named", named);
    Root::ROOT_Slot played("Ben");
    // Default-made level entries are enough to give this seed a filled level map, which the other
    // two do not set up.
    for (const char* level : {"level_1", "level_2"}) played.levelsDatas[level] = std::make_shared<Root::LevelData>();
    writeSave(argv[1], "played", played);
    return 0;
}
