/*
 * Finds the current tray view through a function pointer held in a local static, so this code
 * needs no knowledge of the implementing class.
 */
#include "game/timemanagement/base/TM_TrayView.h"

namespace TimeManagement {

namespace {

TM_TrayView::Finder& TrayViewFinder() {
    static TM_TrayView::Finder finder = nullptr;
    return finder;
}

}  // namespace

TM_TrayView* TM_TrayView::Current() {
    TM_TrayView::Finder finder = TrayViewFinder();
    return finder ? finder() : nullptr;
}

void TM_TrayView::SetFinder(Finder finder) { TrayViewFinder() = finder; }

}  // namespace TimeManagement
