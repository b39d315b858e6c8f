// vorpla-bake TABLE OUTDIR: writes OUTDIR/<symbol>.png for every row of the table of pictures.
// It runs at build time, so the game needs neither the emoji font nor an SVG library.

#include "sources.h"
#include "table.h"
#include "treatments.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <regex>
#include <set>
#include <stdexcept>

namespace vorpla::bake {
namespace {

namespace fs = std::filesystem;

Picture pictureFor(const Row& row, const Sources& sources) {
    static const std::regex symbolForm(R"(\w+)");
    if (!std::regex_match(row.symbol, symbolForm) || row.source.empty()) {
        throw std::runtime_error("a row is: symbol source [treatment ...]");
    }
    Picture picture = sources.load(row.source);
    for (const std::string& treatment : row.treatments) {
        picture = treated(picture, treatment, sources);
    }
    return picture;
}

/// Carries on after a bad row, so that one run reports them all. True if there was none.
bool bakeAll(const fs::path& tableFile, const fs::path& outFolder) {
    std::ifstream table(tableFile);
    if (!table) {
        throw std::runtime_error("cannot read " + tableFile.string());
    }
    const Sources sources(tableFile.parent_path(), VORPLA_EMOJI_FONT);
    fs::create_directories(outFolder);

    std::set<std::string> symbols;
    bool allGood = true;
    for (const Row& row : readTable(table)) {
        try {
            if (!symbols.insert(row.symbol).second) {
                throw std::runtime_error(row.symbol + " already has a row");
            }
            pictureFor(row, sources).savePng(outFolder / (row.symbol + ".png"));
        } catch (const std::runtime_error& error) {
            std::cerr << tableFile.string() << ':' << row.line << ": " << error.what() << '\n';
            allGood = false;
        }
    }
    return allGood;
}

}  // namespace
}  // namespace vorpla::bake

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: vorpla-bake TABLE OUTDIR\n";
        return EXIT_FAILURE;
    }
    try {
        return vorpla::bake::bakeAll(argv[1], argv[2]) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "vorpla-bake: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
