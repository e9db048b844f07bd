/*
 * Judges the solved catalogue as a whole and adds its findings to the same report. Apply runs four
 * passes: the difficulty order of each floor, repeated solutions, puzzles that are too easy or
 * tiles too full or too empty, and the contrast of pictures on the card. Repeats are found by
 * reducing each solution to one text that its mirror images and rotations share. Faults of a floor
 * or picture go to the report's own list, and faults of a puzzle go to that puzzle.
 */
#include "tools/checker/CatalogueRules.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Quillfen::Palomir::Checker {

namespace {

using Puzzle = CatalogueCheck::Puzzle;

// The solution as a grid of rows for comparing; cells as '#' and '.', rows joined by '/'.
using Form = std::string;

// The slash keeps the shape in the text: two filled cells side by side give ## and two on top of
// each other #/#, though their cell lists are equal.
Form Draw(const std::vector<bool>& cells, int width, int height) {
    Form form;
    for (int y = 0; y < height; ++y) {
        if (y > 0)
            form += '/';
        for (int x = 0; x < width; ++x)
            form += cells[static_cast<size_t>(y * width + x)] ? '#' : '.';
    }
    return form;
}

// Cell (x, y) of the transformed solution is cell `map(x, y)` of the original.
template <typename Map>
std::vector<bool> Transform(const Puzzle& puzzle, int width, int height, Map map) {
    // Width and height are those of the result, while the source index uses the puzzle's own
    // width. The map runs from result to source, so each result cell is filled exactly once.
    std::vector<bool> out(static_cast<size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            auto [sx, sy] = map(x, y);
            out[static_cast<size_t>(y * width + x)] =
                puzzle.solution[static_cast<size_t>(sy * puzzle.width + sx)];
        }
    }
    return out;
}

Form MirrorX(const Puzzle& p) {
    return Draw(Transform(p, p.width, p.height,
                          [&](int x, int y) {
                              return std::pair{p.width - 1 - x, y};
                          }),
                p.width, p.height);
}

Form MirrorY(const Puzzle& p) {
    return Draw(Transform(p, p.width, p.height,
                          [&](int x, int y) {
                              return std::pair{x, p.height - 1 - y};
                          }),
                p.width, p.height);
}

// The same form for a solution and for each of its mirror images and rotations.
Form Canonical(const Puzzle& p) {
    const int w = p.width;
    const int h = p.height;
    // These four keep width and height, so they fit a solution of any shape: as drawn, mirrored
    // both ways, and turned by half.
    std::vector<Form> forms = {Draw(p.solution, w, h), MirrorX(p), MirrorY(p),
                               Draw(Transform(p, w, h,
                                              [&](int x, int y) {
                                                  return std::pair{w - 1 - x, h - 1 - y};
                                              }),
                                    w, h)};
    // The quarter turns and the diagonal mirrors swap width and height, so they are compared only
    // for square solutions. A 5 x 10 solution and its turned 10 x 5 copy count as different.
    if (w == h) {
        forms.push_back(Draw(Transform(p, w, h,
                                       [](int x, int y) {
                                           return std::pair{y, x};
                                       }),
                             w, h));
        forms.push_back(Draw(Transform(p, w, h,
                                       [&](int x, int y) {
                                           // A quarter turn: with w = 5, cell (0, 0) of the result
                                           // comes from (0, 4) and cell (4, 0) from (0, 0).
                                           return std::pair{y, w - 1 - x};
                                       }),
                             w, h));
        forms.push_back(Draw(Transform(p, w, h,
                                       [&](int x, int y) {
                                           return std::pair{h - 1 - y, x};
                                       }),
                             w, h));
        forms.push_back(Draw(Transform(p, w, h,
                                       [&](int x, int y) {
                                           return std::pair{h - 1 - y, w - 1 - x};
                                       }),
                             w, h));
    }
    // Any fixed choice would do as long as each variant makes the same one; the smallest text does
    // not depend on which variant was drawn.
    return *std::min_element(forms.begin(), forms.end());
}

// Allows the two halves of a symmetrical illustration. Both must be tiles of one masterpiece, and
// one must be the other's left-right or top-bottom mirror image. Equal tiles are not excused, and
// neither are tiles that match only by a rotation.
bool MirrorTiles(const Puzzle& a, const Puzzle& b) {
    if (a.kind != CatalogueCheck::Kind::Tile || b.kind != CatalogueCheck::Kind::Tile ||
        a.masterpiece != b.masterpiece || a.solution == b.solution)
        return false;
    const Form drawn = Draw(b.solution, b.width, b.height);
    return MirrorX(a) == drawn || MirrorY(a) == drawn;
}

// Rounds to the nearest whole percent: 0.666 gives 66.6 + 0.5, cut to 67.
std::string Percent(double share) {
    return std::to_string(static_cast<int>(share * 100 + 0.5)) + " %";
}

std::string Ratio(double ratio) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f:1", ratio);
    return text;
}

std::string Hex(engine::Color32 c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

std::string Scored(const Puzzle& puzzle) {
    return puzzle.uniqueKey + " (" + puzzle.source + ", score " +
           std::to_string(puzzle.grade().Score()) + ")";
}

// Compares each stage with the one before it, then looks at the floor as a whole. The floor lists
// solved stages only, so two neighbours here may have a failed stage between them in the
// catalogue.
void CheckFloor(CatalogueCheck::Report& report, size_t index) {
    const CatalogueCheck::Floor& floor = report.floors[index];
    const std::string name = "normal floor " + floor.key;
    auto stage = [&](size_t i) -> const Puzzle& { return report.puzzles[floor.stages[i]]; };
    // Starts at the second stage, so a floor with one stage or none has no pair to compare.
    for (size_t i = 1; i < floor.stages.size(); ++i) {
        const int before = stage(i - 1).grade().Score();
        const int after = stage(i).grade().Score();
        // Ties keep their places; only a harder stage before an easier one is a fault.
        if (after < before) {
            report.failures.push_back(name + ": " + Scored(stage(i - 1)) +
                                      " comes before the easier " + Scored(stage(i)) +
                                      "; order a floor from easy to hard");
        } else if (after > CatalogueRules::StepLimit(before)) {
            report.failures.push_back(
                name + ": " + Scored(stage(i)) + " comes right after " + Scored(stage(i - 1)) +
                ", a step of more than half again or three; put a stage between them or make " +
                stage(i).uniqueKey + " easier");
        }
    }
    const size_t count = floor.stages.size();
    // An empty floor has no last third and no share of hard stages, and stage(start) below would
    // read past its end.
    if (count == 0)
        return;
    if (index >= CatalogueRules::ADVANCED_FROM_FLOOR) {
        const size_t start = CatalogueRules::LastThirdStart(count);
        bool advanced = false;
        // One stage with an advanced round is enough for the whole last third.
        for (size_t i = start; i < count; ++i)
            advanced = advanced || stage(i).result.advancedRounds > 0;
        if (!advanced) {
            report.failures.push_back(name + ": no stage of the last third (from " +
                                      stage(start).uniqueKey +
                                      ") needs the advanced line step; give one of them a line "
                                      "that the overlap alone cannot read");
        }
    }
    if (index >= CatalogueRules::HARD_FROM_FLOOR) {
        const auto hard = std::count_if(floor.stages.begin(), floor.stages.end(), [&](size_t p) {
            return report.puzzles[p].grade().Level() >= 3;
        });
        // Exactly the required share passes; only fewer is a fault.
        if (static_cast<double>(hard) < CatalogueRules::HARD_SHARE * static_cast<double>(count)) {
            report.failures.push_back(name + ": " + std::to_string(hard) + " of " +
                                      std::to_string(count) +
                                      " stages are hard or expert, fewer "
                                      "than " +
                                      Percent(CatalogueRules::HARD_SHARE));
        }
    }
}

void CheckRepeats(CatalogueCheck::Report& report) {
    std::map<Form, size_t> seen;
    for (size_t i = 0; i < report.puzzles.size(); ++i) {
        Puzzle& puzzle = report.puzzles[i];
        // Nothing to compare, and Draw would read cells that are not there.
        if (puzzle.solution.empty())
            continue;
        // emplace keeps the first puzzle of each form, so later copies are reported against the
        // earliest one, and the failure lands on the copy.
        auto [it, added] = seen.emplace(Canonical(puzzle), i);
        if (added)
            continue;
        const Puzzle& first = report.puzzles[it->second];
        if (MirrorTiles(first, puzzle))
            continue;
        puzzle.failures.push_back("the same solution as " + first.uniqueKey + " (" + first.source +
                                  "), counting mirror images and rotations; redraw " +
                                  puzzle.source);
    }
}

void CheckPuzzles(CatalogueCheck::Report& report) {
    // The opening stages of the first floor may be solved in one round. The set holds puzzle
    // indices, not positions in the floor, because the loop below goes over puzzles.
    std::set<size_t> mayBeFree;
    if (!report.floors.empty()) {
        const auto& first = report.floors[0].stages;
        // The smaller of the two counts is used, as the first floor may hold fewer solved stages
        // than are allowed to be free.
        for (size_t i = 0; i < std::min(first.size(), CatalogueRules::FREE_STAGES); ++i)
            mayBeFree.insert(first[i]);
    }
    for (size_t i = 0; i < report.puzzles.size(); ++i) {
        Puzzle& puzzle = report.puzzles[i];
        // An unsolved puzzle already carries its failure from the solver.
        if (puzzle.result.outcome != PuzzleSolver::Outcome::Solved)
            continue;
        if (puzzle.result.solvedInOneRound && !mayBeFree.count(i)) {
            puzzle.failures.push_back(
                "solved in one round of line logic from the empty board "
                "(each line alone gives the picture); change " +
                puzzle.source + " so that some line needs its crossings");
        }
        if (puzzle.kind != CatalogueCheck::Kind::Tile || puzzle.solution.empty())
            continue;
        const double share =
            static_cast<double>(std::count(puzzle.solution.begin(), puzzle.solution.end(), true)) /
            static_cast<double>(puzzle.solution.size());
        // The limits themselves are allowed. The message shows rounded percentages, so a share
        // just past a limit can read the same as the limit.
        if (share > CatalogueRules::MAX_TILE_FILL || share < CatalogueRules::MIN_TILE_FILL) {
            puzzle.failures.push_back(
                Percent(share) + " filled, outside " + Percent(CatalogueRules::MIN_TILE_FILL) +
                " to " + Percent(CatalogueRules::MAX_TILE_FILL) + ": it plays as " +
                (share > CatalogueRules::MAX_TILE_FILL ? "a solid block" : "an empty one") +
                "; change " + puzzle.source);
        }
    }
}

void CheckPictures(CatalogueCheck::Report& report) {
    for (const CatalogueCheck::Picture& picture : report.pictures) {
        // Without a subject the contrast is 0, which would fail the test below with a main colour
        // that was never found, so this case has its own message.
        if (!picture.contrast.hasSubject) {
            report.failures.push_back(picture.key + " (" + picture.source +
                                      "): no solution cell has colour, so the card shows nothing");
        } else if (picture.contrast.card < CardContrast::MIN_CARD_CONTRAST) {
            report.failures.push_back(
                picture.key + " (" + picture.source + "): its main colour " +
                Hex(picture.contrast.mainColor) + " has " + Ratio(picture.contrast.card) +
                " against the card, less than " + Ratio(CardContrast::MIN_CARD_CONTRAST) +
                "; darken or tint it");
        }
    }
}

}  // namespace

// The highest score that may follow this one. The fixed step of 3 rules for low scores and the
// half again for higher ones: 4 allows max(7, 6) = 7, while 10 allows max(13, 15) = 15.
int CatalogueRules::StepLimit(int score) {
    return std::max(score + 3, score * 3 / 2);
}

// The last third is rounded up, so a floor with any stage has at least one in it: 7 stages give 7
// - 3 = 4, which leaves stages 4, 5 and 6, and a single stage gives 0.
size_t CatalogueRules::LastThirdStart(size_t count) {
    return count - (count + 2) / 3;
}

// Expects a report whose puzzles, floors and pictures are complete. Failures added here do not
// take a stage off its floor, since the floors were filled before.
void CatalogueRules::Apply(CatalogueCheck::Report& report) {
    for (size_t i = 0; i < report.floors.size(); ++i)
        CheckFloor(report, i);
    CheckRepeats(report);
    CheckPuzzles(report);
    CheckPictures(report);
}

}  // namespace Quillfen::Palomir::Checker
