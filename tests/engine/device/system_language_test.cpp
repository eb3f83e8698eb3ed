/*
 * Checks what is derived from the user's surroundings: the language and the data folder from
 * environment variables, and a device id from a file. The first two take a look-up function
 * instead of reading the real environment, so each case supplies its own variables. The device
 * tests work in temporary folders and create a second DeviceServices to see what was kept on disk.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "engine/device/data_folder.h"
#include "engine/device/device_services.h"
#include "engine/device/system_language.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

// Makes a look-up over a fixed set of variables. The map is captured by value, so the result
// outlives the argument. A missing variable gives nullopt, while one set to "" gives an empty
// string; the cases below need both.
EnvLookup env_of(std::map<std::string, std::string> vars) {
    return [vars](const char* name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

TEST(SystemLanguage, EnvironmentCases) {
    struct Case {
        std::map<std::string, std::string> env;
        SystemLanguage expected;
    };
    using L = SystemLanguage;
    // The first variable with a value decides, in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG,
    // even if its language is neither French nor English: de_AT before fr_FR gives other.
    const Case cases[] = {
        {{}, L::other},
        {{{"LANG", "fr_FR.UTF-8"}}, L::french},
        {{{"LANG", "en_GB.UTF-8"}}, L::english},
        {{{"LANG", "de_DE.UTF-8"}}, L::other},
        {{{"LANG", "C"}}, L::other},
        {{{"LANG", "C.UTF-8"}}, L::other},
        {{{"LANGUAGE", "fr:en"}, {"LANG", "en_US.UTF-8"}}, L::french},
        {{{"LANGUAGE", "en_US:fr"}, {"LANG", "fr_FR.UTF-8"}}, L::english},
        {{{"LANGUAGE", ""}, {"LC_ALL", "fr_CA.UTF-8"}, {"LANG", "en_US"}}, L::french},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "en_US"}, {"LANG", "fr_FR"}}, L::english},
        {{{"LC_MESSAGES", "de_AT"}, {"LANG", "fr_FR"}}, L::other},
        {{{"LC_ALL", "fr"}, {"LC_MESSAGES", "en"}}, L::french},
        {{{"LANGUAGE", ":fr"}, {"LANG", "en_US"}}, L::english},  // empty first entry is skipped
        {{{"LANG", "french"}}, L::french},
    };
    for (const Case& c : cases) {
        std::string label;
        for (const auto& [k, v] : c.env) label += k + "=" + v + " ";
        EXPECT_EQ(detect_system_language(env_of(c.env)), c.expected) << label;
    }
}

TEST(DataFolder, XdgDataHomeRules) {
    EXPECT_EQ(default_data_folder(env_of({{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/u"}})),
              std::filesystem::path("/data/nal"));
    EXPECT_EQ(default_data_folder(env_of({{"XDG_DATA_HOME", ""}, {"HOME", "/home/u"}})),
              std::filesystem::path("/home/u/.local/share/nal"));
    // A relative path is ignored just like an empty one, and the folder under HOME is used.
    EXPECT_EQ(default_data_folder(env_of({{"XDG_DATA_HOME", "relative/dir"}, {"HOME", "/home/u"}})),
              std::filesystem::path("/home/u/.local/share/nal"));
    EXPECT_EQ(default_data_folder(env_of({{"HOME", "/home/u"}})),
              std::filesystem::path("/home/u/.local/share/nal"));
}

TEST(DeviceServices, DeviceIdIsARandomUuidKeptInTheDataFolder) {
    test::TempDir dir;
    std::string first;
    {
        DeviceServices d(dir.path(), nullptr);
        first = d.device_id();
        EXPECT_TRUE(is_uuid_v4(first)) << first;
        EXPECT_EQ(d.device_id(), first);
    }
    // The first instance is gone by now, so an equal id must come from the folder.
    DeviceServices again(dir.path(), nullptr);
    EXPECT_EQ(again.device_id(), first);

    test::TempDir other;
    DeviceServices elsewhere(other.path(), nullptr);
    EXPECT_NE(elsewhere.device_id(), first);
    EXPECT_EQ(elsewhere.platform_name(), "unknown");
    EXPECT_FALSE(elsewhere.user_name().empty());
}

TEST(DeviceServices, DamagedIdFileIsReplacedByAFreshUuid) {
    test::TempDir dir;
    { std::ofstream(dir.path() / "device_id") << "not-a-uuid\n"; }
    // The stream above was a temporary, so the damaged text is already flushed and closed here.
    DeviceServices d(dir.path(), nullptr);
    EXPECT_TRUE(is_uuid_v4(d.device_id()));
}

}  // namespace
}  // namespace nal
