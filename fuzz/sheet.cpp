// Sheet files: the same text read as a dictionary, a resources list and a levels sheet.
#include "fuzz_input.h"
#include "game/data/economy/ROOT_ResourcesSheet.h"
#include "game/data/levels/ROOT_LevelsSheet.h"
#include "game/data/sheets/DictionarySheet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const std::string_view text = fuzz::text(data, size);
    Root::DictionarySheet dictionary(text, "Dictionary");
    Root::ROOT_ResourcesSheet resources(text, "Resources");
    Root::ROOT_LevelsSheet levels(text, "Location1");
    return 0;
}
