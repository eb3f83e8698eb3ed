#pragma once
// Facts about the device and its user: language, identifier, account name,
// platform, and the switches of the display.
#include <filesystem>
#include <string>

#include "engine/device/display.h"
#include "engine/device/system_language.h"

namespace nal {

class DeviceServices {
  public:
    // data_folder holds the device identifier file; display may be null
    // until a window exists (a HeadlessDisplay is used meanwhile).
    DeviceServices(std::filesystem::path data_folder, Display* display,
                   EnvLookup env = process_environment());

    SystemLanguage system_language() const { return detect_system_language(env_); }

    // A random UUID made at first use and kept in the data folder beside the
    // settings (so a game reset, which only clears the settings, keeps it).
    // Never derived from a machine id. In memory only when the folder cannot
    // be written.
    const std::string& device_id();

    // The user name of the account running the game ("" if unknown).
    std::string user_name() const;

    // The name the statistics service knows this platform by. Desktop Linux
    // is none of the named platforms.
    std::string platform_name() const { return "unknown"; }

    Display& display() { return display_ ? *display_ : fallback_display_; }
    void set_display(Display* display) { display_ = display; }

    const std::filesystem::path& data_folder() const { return data_folder_; }

  private:
    std::filesystem::path data_folder_;
    Display* display_;
    HeadlessDisplay fallback_display_;
    EnvLookup env_;
    std::string device_id_;
};

// True for "xxxxxxxx-xxxx-4xxx-[89ab]xxx-xxxxxxxxxxxx" in lower-case hex.
bool is_uuid_v4(const std::string& text);

}  // namespace nal
