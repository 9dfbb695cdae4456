// Save slots as the store holds them.
#include <exception>

#include "fuzz_input.h"
#include "game/data/profile/ROOT_Slot.h"
#include "game/data/profile/SlotJsonConverter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    try {
        Root::SlotJsonConverter::Deserialize<Root::ROOT_Slot>(std::string(fuzz::text(data, size)));
    } catch (const std::exception&) {
        // a text that is no slot is refused this way
    }
    return 0;
}
