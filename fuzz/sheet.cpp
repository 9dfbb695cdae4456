// Sheet files: the same text read as a dictionary, a resources list and a levels sheet.
#include "fuzz_input.h"
#include "game/data/DictionarySheet.h"
#include "game/data/ROOT_LevelsSheet.h"
#include "game/data/ROOT_ResourcesSheet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const std::string_view text = fuzz::text(data, size);
    Root::DictionarySheet dictionary(text, "Dictionary");
    Root::ROOT_ResourcesSheet resources(text, "Resources");
    Root::ROOT_LevelsSheet levels(text, "Location1");
    return 0;
}
