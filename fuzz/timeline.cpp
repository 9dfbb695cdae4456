// Cutscene timeline sheets.
#include "fuzz_input.h"
#include "game/data/sheets/CutscenesSpreadSheet.h"

// Each run fills a fresh sheet, so no rows carry over from the input before it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    Root::ROOT_TimelineSheet sheet;
    Root::CutscenesSpreadSheet::FillTimelineSheet(sheet, Root::CutsceneType::Intro, fuzz::text(data, size));
    return 0;
}
