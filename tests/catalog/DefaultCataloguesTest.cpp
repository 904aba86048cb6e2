// The catalogue files shipped in data/ are exactly what WriteCatalogue makes of the series.
#include "catalog/CatalogueFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace flowsizer {
namespace {

const std::filesystem::path kDataFolder = FLOWSIZER_DATA_DIR;

struct DefaultCatalogue {
    const char* name;
    int numbersPerLine;
    std::vector<CatalogueEntry> entries;
};

double Metres(int millimetres) {
    return millimetres / 1000.0;
}

std::vector<CatalogueEntry> RoundSeries() {
    std::vector<CatalogueEntry> entries;
    for (const int d : {100, 125, 140, 160, 180, 200, 225,  250,  280,  315,  355,  400,  450,
                        500, 560, 630, 710, 800, 900, 1000, 1120, 1250, 1400, 1600, 1800, 2000}) {
        entries.push_back({Metres(d), 0});
    }
    return entries;
}

// Every pair of standard sides, the smaller first, up to an aspect ratio of 1:4, from
// 100x150 on; by area, and among equal areas the squarer duct (smaller losses) first.
std::vector<CatalogueEntry> RectangularSeries() {
    const std::vector<int> sides = {100, 150, 200,  250,  300,  400, 500,
                                    600, 800, 1000, 1200, 1600, 2000};
    std::vector<std::pair<int, int>> pairs;
    for (const int a : sides) {
        for (const int b : sides) {
            if (a <= b && b <= 4 * a && !(a == 100 && b == 100)) {
                pairs.emplace_back(a, b);
            }
        }
    }
    std::sort(pairs.begin(), pairs.end(), [](const auto& x, const auto& y) {
        const int areaX = x.first * x.second;
        const int areaY = y.first * y.second;
        return areaX != areaY ? areaX < areaY : x.first > y.first;
    });
    std::vector<CatalogueEntry> entries;
    for (const auto& [a, b] : pairs) {
        entries.push_back({Metres(a), Metres(b)});
    }
    return entries;
}

// Brick channels in half-brick steps.
std::vector<CatalogueEntry> BrickSeries() {
    std::vector<CatalogueEntry> entries;
    for (const auto& [a, b] : std::vector<std::pair<int, int>>{{140, 140},
                                                               {140, 270},
                                                               {270, 270},
                                                               {270, 400},
                                                               {400, 400},
                                                               {400, 530},
                                                               {530, 530},
                                                               {530, 660},
                                                               {660, 660}}) {
        entries.push_back({Metres(a), Metres(b)});
    }
    return entries;
}

std::vector<DefaultCatalogue> DefaultCatalogues() {
    return {{"Duct.txt", 2, RectangularSeries()},
            {"BrickDuct.txt", 2, BrickSeries()},
            {"RoundDuct.txt", 1, RoundSeries()}};
}

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// With FLOWSIZER_UPDATE_DATA set in the environment the test rewrites data/ from the series.
TEST(DefaultCatalogues, ShippedFilesAreTheWrittenSeries) {
    const TempFolder folder;
    const bool update = std::getenv("FLOWSIZER_UPDATE_DATA") != nullptr;
    const std::filesystem::path target = update ? kDataFolder : folder.Path();
    for (const DefaultCatalogue& catalogue : DefaultCatalogues()) {
        SCOPED_TRACE(catalogue.name);
        WriteCatalogue(target / catalogue.name, catalogue.numbersPerLine, catalogue.entries);
        EXPECT_EQ(Bytes(kDataFolder / catalogue.name), Bytes(target / catalogue.name))
            << "data/ differs from the series; rerun with FLOWSIZER_UPDATE_DATA=1 to rewrite it";
    }
}

// The size selection takes the first large enough entry in file order.
TEST(DefaultCatalogues, ShippedFilesAscendByCrossSection) {
    for (const DefaultCatalogue& catalogue : DefaultCatalogues()) {
        SCOPED_TRACE(catalogue.name);
        const std::vector<CatalogueEntry> entries =
            ReadCatalogue(kDataFolder / catalogue.name, catalogue.numbersPerLine);
        ASSERT_FALSE(entries.empty());
        const auto area = [&](const CatalogueEntry& e) {
            return catalogue.numbersPerLine == 2 ? e.a * e.b : e.a * e.a;
        };
        EXPECT_TRUE(
            std::is_sorted(entries.begin(), entries.end(),
                           [&](const auto& x, const auto& y) { return area(x) < area(y); }));
    }
}

} // namespace
} // namespace flowsizer
