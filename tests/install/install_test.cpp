// The game as a packager and a player get it: installed into a prefix, and
// as a Debian package, each run from far away from the build tree; the
// desktop entry, the metainfo and the manual page checked by their own
// validators; the manual page's options against --help.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/nal_process.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

namespace fs = std::filesystem;

// Installs or packs the built game into a temporary folder, runs it from there, and holds the
// manual page and the version text against what the program and git report. Outside programs go
// through run, which returns the exit code together with the output, so a failed check can print
// what the tool said. The install tests build on their own earlier steps: an ASSERT stops a test
// when the install, the packing or the unpacking fails, since the later checks would have nothing
// to look at.
struct Command {
    int code;
    std::string out;  // stdout and stderr
};

// The code stays -1 when no shell could be started and also when the shell was ended by a signal,
// so -1 is never a real exit code. The added redirection binds to the last command of an "&&"
// chain only.
Command run(const std::string& command) {
    Command c{-1, ""};
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return c;
    // The pipe is read to its end before pclose waits for the child; a child with more output than
    // the pipe holds would otherwise block.
    char buf[8192];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) c.out.append(buf, n);
    const int status = ::pclose(pipe);
    c.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return c;
}

// Inside single quotes the shell leaves spaces and "$" in a path alone.
std::string quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

const fs::path kBuild = NAL_BUILD_DIR;
const fs::path kSource = NAL_SOURCE_DIR;
constexpr const char* kAppId = "net.nalgame.NAL";

// What the source checkout holds, to see that installing removed nothing.
std::string source_state() {
    // Lists changed or deleted tracked files and leaves out untracked ones. Callers compare two
    // results, so edits already in the checkout do not fail the test.
    return run("git -C " + quoted(kSource) + " status --porcelain --untracked-files=no").out;
}

TEST(Install, ThePrefixHoldsTheGameAndItsDataAndTheGamePlaysFromElsewhere) {
    test::TempDir dir;
    const fs::path prefix = dir.path() / "prefix";
    const std::string before = source_state();
    const Command install =
        run("cmake --install " + quoted(kBuild) + " --prefix " + quoted(prefix));
    ASSERT_EQ(install.code, 0) << install.out;
    EXPECT_EQ(source_state(), before) << "installing changed the source tree";

    for (const std::string& file : std::vector<std::string>{
             "bin/nal", "bin/nal-solve", "bin/nal-stats", "share/nal/Sounds/Music",
             "share/nal/Sounds/Voice", "share/applications/" + std::string(kAppId) + ".desktop",
             "share/metainfo/" + std::string(kAppId) + ".metainfo.xml",
             "share/icons/hicolor/scalable/apps/" + std::string(kAppId) + ".svg",
             "share/icons/hicolor/48x48/apps/" + std::string(kAppId) + ".png",
             "share/icons/hicolor/256x256/apps/" + std::string(kAppId) + ".png",
             "share/man/man6/nal.6"})
        EXPECT_TRUE(fs::exists(prefix / file)) << file;

    // From another working folder, with no build tree beside the program.
    const fs::path elsewhere = dir.path() / "elsewhere";
    // The folder has to exist, or the "cd" fails and "&&" keeps the game from starting.
    fs::create_directories(elsewhere);
    // The replay is read from the source tree, but saved data goes to the temporary folder, away
    // from the user's own.
    const Command play = run("cd " + quoted(elsewhere) + " && " + quoted(prefix / "bin" / "nal") +
                             " --headless --frames 300 --level 16 --replay " +
                             quoted(kSource / "replays" / "level_016.replay") + " --data-dir " +
                             quoted(elsewhere / "data"));
    EXPECT_EQ(play.code, 0) << play.out;
    // The game has to name the sounds folder under the prefix; a run that found the sounds in the
    // source tree would fail here.
    EXPECT_NE(play.out.find("sounds from " + (prefix / "share" / "nal").string()),
              std::string::npos)
        << play.out;

    // The validators of the desktop and of AppStream, and man's own warnings.
    const Command desktop =
        run("desktop-file-validate " +
            quoted(prefix / "share/applications" / (std::string(kAppId) + ".desktop")));
    EXPECT_EQ(desktop.code, 0) << desktop.out;
    // Silence is required as well as code 0, so a mere hint from the validator fails too.
    EXPECT_EQ(desktop.out, "");
    const Command metainfo =
        run("appstreamcli validate --no-net " +
            quoted(prefix / "share/metainfo" / (std::string(kAppId) + ".metainfo.xml")));
    EXPECT_EQ(metainfo.code, 0) << metainfo.out;
    const Command man = run("MANWIDTH=80 man --warnings -l " +
                            quoted(prefix / "share/man/man6/nal.6") + " 2>&1 >/dev/null");
    EXPECT_EQ(man.code, 0) << man.out;
    EXPECT_EQ(man.out, "") << "man warned";
}

TEST(Install, TheDebianPackageHoldsTheGameAndRunsUnpacked) {
    test::TempDir dir;
    // cpack reads its configuration from the build folder, hence the "cd"; -B puts the package
    // into the temporary folder.
    const Command pack = run("cd " + quoted(kBuild) + " && cpack -G DEB -B " + quoted(dir.path()));
    ASSERT_EQ(pack.code, 0) << pack.out;
    fs::path deb;
    for (const auto& e : fs::directory_iterator(dir.path()))
        if (e.path().extension() == ".deb") deb = e.path();
    ASSERT_FALSE(deb.empty()) << pack.out;
    // The whole name must match, as nal_1.2.3_amd64.deb would. A package revision after the
    // version, as in 1.2.3-1, would not.
    EXPECT_TRUE(std::regex_match(deb.filename().string(),
                                 std::regex(R"(nal_\d+\.\d+\.\d+_[a-z0-9]+\.deb)")))
        << deb.filename();

    // The line break in "Package: nal" rules out longer names such as nal-data. The dependencies
    // are searched as plain substrings, so "libbullet" also matches a name with a version behind
    // it.
    const Command fields = run("dpkg-deb -f " + quoted(deb));
    ASSERT_EQ(fields.code, 0) << fields.out;
    for (const char* field : {"Package: nal\n", "Section: games\n", "Maintainer: "})
        EXPECT_NE(fields.out.find(field), std::string::npos) << field << "\n" << fields.out;
    // Computed from the binaries, not written by hand.
    for (const char* dep : {"libsdl2-2.0-0", "libbullet", "libcurl4", "fonts-dejavu-core"})
        EXPECT_NE(fields.out.find(dep), std::string::npos) << dep << "\n" << fields.out;

    // Entries in the listing start with "./". The exit code needs no check, since a failed listing
    // would lack these paths.
    const Command files = run("dpkg-deb -c " + quoted(deb));
    for (const std::string& file : std::vector<std::string>{
             "./usr/bin/nal", "./usr/share/nal/Sounds/", "./usr/share/man/man6/nal.6",
             "./usr/share/applications/" + std::string(kAppId) + ".desktop"})
        EXPECT_NE(files.out.find(file), std::string::npos) << file;

    const fs::path root = dir.path() / "root";
    // -x only unpacks: nothing is installed on the system and no package script runs, so the game
    // must find its data from where it lies.
    ASSERT_EQ(run("dpkg-deb -x " + quoted(deb) + " " + quoted(root)).code, 0);
    const Command play =
        run("cd " + quoted(dir.path()) + " && " + quoted(root / "usr" / "bin" / "nal") +
            " --headless --frames 60 --data-dir " + quoted(dir.path() / "data"));
    EXPECT_EQ(play.code, 0) << play.out;
    EXPECT_NE(play.out.find("sounds from " + (root / "usr" / "share" / "nal").string()),
              std::string::npos)
        << play.out;
}

// Every option --help names, and no other, has its entry in the manual page.
TEST(ManualPage, ListsTheOptionsOfHelp) {
    const Command help = run(std::string(NAL_BINARY) + " --help");
    ASSERT_EQ(help.code, 0);
    std::set<std::string> in_help;
    // Takes an option only where it follows two spaces at the start of a line, so options
    // mentioned inside a description are not counted.
    const std::regex help_option(R"(^  (--[a-z][a-z-]*))");
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, help_option)) in_help.insert(m[1]);
    }
    std::ifstream page(kSource / "man" / "nal.6.in");
    std::set<std::string> in_page;
    std::string previous;
    // An entry is a ".TP" line followed directly by its ".B" line, so the previous line is carried
    // along. Hyphens are escaped in the page: \-\-data\-dir becomes --data-dir before it is
    // stored.
    for (std::string line; std::getline(page, line); previous = line) {
        std::smatch m;
        if (previous == ".TP" &&
            std::regex_search(line, m, std::regex(R"(^\.B (\\-\\-[a-z\\-]+))"))) {
            std::string option = m[1];
            option = std::regex_replace(option, std::regex(R"(\\-)"), "-");
            in_page.insert(option);
        }
    }
    // Guards the comparison below: if neither pattern matched any more, two empty sets would be
    // equal.
    EXPECT_GT(in_help.size(), 10u);
    EXPECT_EQ(in_page, in_help);
}

// The version is the project's, with the commit the build was made from.
TEST(Version, NamesTheProjectVersionAndTheCommit) {
    const Command version = run(std::string(NAL_BINARY) + " --version");
    ASSERT_EQ(version.code, 0);
    std::smatch m;
    // The commit in brackets is optional, and m[2] is empty without it. The matches point into
    // version.out, which has to outlive them.
    ASSERT_TRUE(std::regex_match(version.out, m,
                                 std::regex(R"(nal (\d+\.\d+\.\d+)(?: \(([0-9a-f]+)\))?\n)")))
        << version.out;
    const Command head = run("git -C " + quoted(kSource) + " rev-parse --short HEAD");
    // Outside a git checkout rev-parse fails and the commit is not compared. Its output ends in a
    // line break, which is why one is added to m[2].
    if (head.code == 0) {
        EXPECT_EQ(m[2].str() + "\n", head.out) << "built from a git checkout";
    }
}

}  // namespace
}  // namespace nal
