// A running engine with a fresh data folder and a fresh asset folder, and writers for the
// catalogue, pictures and complete.json that NonogramMgr reads.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Png.h"
#include "game/catalogue/NonogramMgr.h"
#include "nlohmann/json.hpp"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/TempFolder.h"

namespace Quillfen::Palomir::testing_catalogue {

// Picks the colour of pixel (x, y), y = 0 the bottom row.
using PixelFunction = std::function<engine::Color32(int x, int y)>;

inline engine::Color32 Opaque(int, int) {
    return {0, 0, 0, 255};
}

class CatalogueFixture : public ::testing::Test {
protected:
    CatalogueFixture() { engine::AssetStore::SetRoot(assets.Path()); }
    ~CatalogueFixture() override {
        engineOwner.reset();
        engine::AssetStore::SetRoot({});
    }

    void WriteAsset(const std::string& relative, const std::string& text) {
        engine::Files::CreateDirectories((assets / relative).parent_path());
        engine::Files::WriteAllTextAtomic(assets / relative, text);
    }
    void WriteCatalogue(const nlohmann::json& catalogue) {
        WriteAsset("catalogue.json", catalogue.dump());
    }
    void WritePicture(const std::string& assetPath, int width, int height,
                      const PixelFunction& pixel = Opaque) {
        engine::Texture texture(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                texture.SetPixel(x, y, pixel(x, y));
        }
        auto bytes = engine::Png::Encode(texture);
        engine::Files::CreateDirectories((assets / assetPath).parent_path());
        engine::Files::WriteAllBytesAtomic(assets / (assetPath + ".png"), bytes);
    }

    std::filesystem::path CompletePath() const { return data / "complete.json"; }
    void WriteComplete(const std::string& text) {
        engine::Files::WriteAllTextAtomic(CompletePath(), text);
    }
    std::optional<std::string> ReadComplete() const {
        return engine::Files::ReadAllText(CompletePath());
    }

    NonogramMgr& Mgr() { return *NonogramMgr::Instance(); }
    // Ends this run of the application and starts the next, which reads everything again.
    void Restart() {
        engineOwner.reset();
        engineOwner = std::make_unique<engine::Engine>();
    }
    engine::Engine& Engine() { return *engineOwner; }

    testing_support::LogCapture log;
    testing_support::TempDataFolder data;
    testing_support::TempFolder assets;

private:
    std::unique_ptr<engine::Engine> engineOwner = std::make_unique<engine::Engine>();
};

}  // namespace Quillfen::Palomir::testing_catalogue
