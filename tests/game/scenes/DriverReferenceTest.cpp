// Every object path that docs/driver.md gives for the game's scenes answers in the running game,
// so the reference cannot drift from the scenes it describes.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/driver/Driver.h"
#include "game/catalogue/NonogramMgr.h"
#include "tests/game/play/PlayFlowFixture.h"

namespace Quillfen::Palomir::play_test {

namespace {

// The paths of each "### ..." part of the reference's "## Game objects" section, by its title.
std::map<std::string, std::vector<std::string>> DocumentedPaths() {
    std::ifstream file(std::string(PALOMIR_SOURCE_DIR) + "/docs/driver.md");
    EXPECT_TRUE(file) << "docs/driver.md cannot be read";
    const std::regex code("`([^`]+)`");
    // The game's object names start with a capital or a digit; answer members ("rect") and
    // preference keys do not.
    const std::regex path("[A-Z0-9][A-Za-z0-9 ]*(/[A-Z0-9][A-Za-z0-9 ]*)*");
    std::map<std::string, std::vector<std::string>> paths;
    bool inSection = false;
    std::string part;
    std::string line;
    while (std::getline(file, line)) {
        if (line.starts_with("## "))
            inSection = line == "## Game objects";
        if (!inSection)
            continue;
        if (line.starts_with("### ")) {
            part = line.substr(4);
            continue;
        }
        for (std::sregex_iterator it(line.begin(), line.end(), code), end; it != end; ++it) {
            const std::string token = (*it)[1];
            if (std::regex_match(token, path))
                paths[part].push_back(token);
        }
    }
    return paths;
}

class DriverReferenceTest : public PlayFlowFixture {
protected:
    // Fails for every path of the parts whose title starts with one of `scenes`.
    void ExpectAllResolve(const std::map<std::string, std::vector<std::string>>& paths,
                          std::initializer_list<std::string> scenes) {
        std::ostringstream out;
        engine::Driver driver(*host, out);
        for (const auto& [part, list] : paths) {
            bool wanted = false;
            for (const std::string& scene : scenes)
                wanted = wanted || part.starts_with(scene);
            if (!wanted)
                continue;
            SCOPED_TRACE(part);
            for (const std::string& path : list)
                EXPECT_NE(driver.Resolve(path), nullptr) << "no object at " << path;
        }
    }
};

TEST_F(DriverReferenceTest, EveryDocumentedPathNamesAnObject) {
    const auto paths = DocumentedPaths();
    size_t count = 0;
    for (const auto& [part, list] : paths)
        count += list.size();
    // A reader that found nothing would pass everything.
    ASSERT_GT(count, 100u);
    ASSERT_EQ(paths.count("Play scene: the play flow"), 1u);

    // The masterpiece pages and the list entries are made when first shown.
    Settle();
    Tap("Main/MasterPieceHallButton");
    Settle();
    Tap("MasterpieceLogicHall/LookAllButton");
    Settle();
    BackKey();
    Settle();
    Tap("MasterpieceLogicHall/Big1HallButton");
    Settle();
    Tap("BigStageSelect/MapsButton");
    Settle();
    ExpectAllResolve(paths, {"Main scene", "Both scenes", "Over every scene"});
    BackKey();

    PlayStage(NonogramMgr::Instance()->firstFloorStageInfo.stageInfosUniqueKeys.front());
    ExpectAllResolve(paths, {"Play scene", "Both scenes", "Over every scene"});
}

}  // namespace

}  // namespace Quillfen::Palomir::play_test
