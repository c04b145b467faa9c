#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "stage/headless/headless_platform.h"
#include "stage/sdl/canvas.h"
#include "stage/stage.h"

struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// A stage of 480x360 and SDL's software renderer drawing into a surface of the same size,
// whose pixels a test can read: the painter's tests draw the stage and look at the surface.
struct SoftwareStage {
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 360;

    stage::HeadlessPlatform platform;
    stage::RandomStreams random{1};
    stage::Resources resources;
    stage::Stage s{platform, random, resources, kWidth, kHeight};
    stage::sdl::SurfacePtr surface{
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer{
        SDL_CreateSoftwareRenderer(surface.get())};

    // A picture of `kind` at `centre`, `size` pixels large.
    static stage::StageObject& picture(stage::Stage& onStage, const std::string& tag,
                                       stage::SpriteKind kind, stage::Vec2 centre, stage::Vec2 size,
                                       stage::StageObject* parent = nullptr) {
        stage::StageObject& object = onStage.create(stage::ObjectKind::Picture, tag, parent);
        object.sprite = {kind, 0};
        object.size = size;
        object.setPosition(centre);
        return object;
    }
    stage::StageObject& picture(const std::string& tag, stage::SpriteKind kind, stage::Vec2 centre,
                                stage::Vec2 size, stage::StageObject* parent = nullptr) {
        return picture(s, tag, kind, centre, size, parent);
    }
};
