/*
 * Keeps the three records and one write counter in static storage shared by the whole process.
 * Readers get copies, so an edit takes effect only once it goes back through the matching Set
 * call.
 */
#include "platform/SystemParameters.h"

StickyKeysRecord SystemParameters::sticky_;
ToggleKeysRecord SystemParameters::toggle_;
FilterKeysRecord SystemParameters::filter_;
// One counter serves all three records; writing an unchanged record counts too.
int SystemParameters::writes_ = 0;

StickyKeysRecord SystemParameters::GetStickyKeys() { return sticky_; }
ToggleKeysRecord SystemParameters::GetToggleKeys() { return toggle_; }
FilterKeysRecord SystemParameters::GetFilterKeys() { return filter_; }
void SystemParameters::SetStickyKeys(const StickyKeysRecord& r) { sticky_ = r; ++writes_; }
void SystemParameters::SetToggleKeys(const ToggleKeysRecord& r) { toggle_ = r; ++writes_; }
void SystemParameters::SetFilterKeys(const FilterKeysRecord& r) { filter_ = r; ++writes_; }
int SystemParameters::WriteCount() { return writes_; }
void SystemParameters::FreeConsole() {}
