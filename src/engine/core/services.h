#pragma once
// The platform services a scene's components may use. The engine fills the
// pointers it has; each one has a real and a headless backend, so a null
// pointer only happens in tests that build a bare scene.
namespace nal {

class SettingsStore;
class DeviceServices;
class Input;
class Audio;
class HttpClient;
class Dialog;
class Display;
class ResourceLoader;

struct Services {
    SettingsStore* settings = nullptr;
    DeviceServices* device = nullptr;
    Input* input = nullptr;
    Audio* audio = nullptr;
    HttpClient* http = nullptr;
    Dialog* dialog = nullptr;
    Display* display = nullptr;
    ResourceLoader* resources = nullptr;
};

}  // namespace nal
