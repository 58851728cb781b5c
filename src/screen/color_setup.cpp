#include "screen/color_setup.h"

#include "screen/windows.h"

namespace {

ColorSettingsRecord settings;
std::uint8_t snow = 0;

}  // namespace

const ColorSettingsRecord& ColorSettings() { return settings; }
std::uint8_t Snow() { return snow; }

// Until the settings file and the dialog exist, the program runs in the default colours.
void StartSettings() {
  settings = ColorSettingsRecord{};
  InitWindows(settings.TextAttribute, true);
  snow = settings.NoSnow != 1 ? 1 : 0;
}

void ColorSetupDialog() {}
void LoadSettings() {}
void SaveSettings() {}
