/*
 * Draws small scenes off screen and checks the pixels that come back, along with the draw calls
 * and whether a frame was drawn at all. A test puts boxes or texts on the stage, takes a picture
 * with shoot, and reads it through at or count. Both work on the last picture taken, so a change
 * to the stage shows only after another shot.
 */
#include "engine/filters.hpp"
#include "engine/glWindow.hpp"
#include "engine/renderer.hpp"
#include "engine/text.hpp"
#include "engineFixture.hpp"

namespace vemdrel {
namespace {

using Rgb = std::array<int, 3>;

// Blending and scaling round, so each channel may be off by 3.
MATCHER_P3(IsAbout, r, g, b, "") {
    return std::abs(arg[0] - r) <= 3 && std::abs(arg[1] - g) <= 3 && std::abs(arg[2] - b) <= 3;
}

/// Two pixels to the unit.
class Rendering : public EngineTest {
protected:
    // Members are built in order and destroyed in reverse, so the window's GL context is there for
    // the renderer's whole life.
    GlWindow window{GlWindow::Mode::offScreen, "test", {200, 200}};
    Renderer renderer;
    Bitmap picture;

    void shoot() { picture = renderer.capture(200, 200); }

    Rgb at(int x, int y) const {
        // Takes units, not pixels: (10, 50) reads pixel (20, 100) of a picture made by shoot.
        const auto* pixel = picture.at(x * 2, y * 2);
        return {pixel[0], pixel[1], pixel[2]};
    }

    /// Pixels whose red lies in a range.
    int count(int least, int most = 255) const {
        int found = 0;
        // The step of 4 visits the first byte of each RGBA pixel, so a pure green or blue one
        // counts as 0.
        for (std::size_t i = 0; i < picture.rgba.size(); i += 4)
            found += picture.rgba[i] >= least && picture.rgba[i] <= most;
        return found;
    }

    static Ref<Texture> plain(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        Bitmap pixel(1, 1);
        pixel.rgba = {r, g, b, 255};
        return std::make_shared<Texture>(Vec2{20, 20}, pixel);
    }
};

TEST_F(Rendering, BlendsNormallyAdditivelyAndAsAScreen) {
    box(stage, {50, 50}, {100, 100}, {128, 0, 100});
    box(stage, {10, 50}, {20, 20}, {128, 200, 0})->alpha = 0.5;
    box(stage, {50, 50}, {20, 20}, {100, 200, 0})->blendMode = BlendMode::add;
    box(stage, {90, 50}, {20, 20}, {128, 200, 0})->blendMode = BlendMode::screen;
    shoot();
    // Over the background (128, 0, 100), half opacity averages to (128, 100, 50) and adding gives
    // (228, 200, 100). Screening red gives 255 - 127 * 127 / 255, about 192.
    EXPECT_THAT(at(10, 50), IsAbout(128, 100, 50));
    EXPECT_THAT(at(50, 50), IsAbout(228, 200, 100));
    EXPECT_THAT(at(90, 50), IsAbout(192, 200, 100));
    EXPECT_EQ(renderer.statistics().drawCalls, 2) << "normal and additive neighbours draw together";
}

TEST_F(Rendering, NestedContainersClipToWhatTheyShareEvenWhenTurned) {
    const auto outer = clipper(stage, {50, 50}, {60, 60});
    const auto inner = clipper(*outer, {30, 0}, {40, 40});
    // The outer one spans 20 to 80. The inner one is centred on (80, 50) and, once turned, reaches
    // about 28 units along each axis, so a point is inside when its two distances add up to less.
    // (78, 28) gives 2 + 22 = 24 and shows, though an unturned box would miss it; (62, 32) gives
    // 18 + 18 = 36 and does not.
    inner->rotation = 45;
    box(*inner, {}, {400, 400});
    // Drawn after the containers and outside both, so it would vanish if their clip were still in
    // force.
    box(stage, {5, 5}, {10, 10});
    shoot();
    EXPECT_THAT(at(60, 50), IsAbout(255, 255, 255));
    EXPECT_THAT(at(78, 28), IsAbout(255, 255, 255));
    EXPECT_THAT(at(62, 32), IsAbout(0, 0, 0)) << "outside the turned one";
    EXPECT_THAT(at(85, 50), IsAbout(0, 0, 0)) << "outside the outer one";
    EXPECT_THAT(at(5, 5), IsAbout(255, 255, 255)) << "the clip ends with its container";
}

TEST_F(Rendering, AMaskCutsAHoleWhereItIsPutAndNowhereElse) {
    // The offset counts from the box's centre, so -25 puts the hole at x = 25. The far corner is
    // checked because the area beyond the mask's picture must stay filled.
    box(stage, {50, 50}, {100, 100})->mask = Mask{own.textures.resource("img/ui/circlemask.png"), -25, 0, 0.1, 0.1};
    shoot();
    EXPECT_THAT(at(25, 50), IsAbout(0, 0, 0));
    EXPECT_THAT(at(50, 50), IsAbout(255, 255, 255));
    EXPECT_THAT(at(98, 2), IsAbout(255, 255, 255));
}

TEST_F(Rendering, FiltersTakeClampedParametersAndTime) {
    own.filters->define(
        {"gauge", {{"level", 0.2, 0, 0.6}}, true, "vec4 shade(vec2 uv) { return vec4(level, time, 0.0, 1.0); }"});
    double x = -20;
    // The boxes land at x = 10, 40 and 70. Pure red turns into the grey 76; the default level 0.2
    // gives 51; the level 9 is held to its maximum of 0.6, which gives 153.
    for (const FillEffect& effect : {FillEffect{kGrayscaleFilter}, {"gauge"}, {"gauge", {{"level", 9}}}}) {
        const auto shape = box(stage, {x += 30, 50}, {20, 20});
        shape->setFill(plain(255, 0, 0));
        shape->effect = effect;
    }
    // The shader's time is in seconds, so half a second shows as 128 in green.
    run(500);
    shoot();
    EXPECT_THAT(at(10, 50), IsAbout(76, 76, 76));
    EXPECT_THAT(at(40, 50), IsAbout(51, 128, 0));
    EXPECT_THAT(at(70, 50), IsAbout(153, 128, 0));
}

TEST_F(Rendering, CurvesAreSmoothAndGradientsRunTheirWay) {
    box(stage, {50, 50}, {80, 80})->corner = 40;
    shoot();
    // A corner of 40 turns the box into a circle with a radius of 80 pixels. Its rim is about 500
    // pixels long, so more than 250 of them must be partly covered.
    EXPECT_NEAR(count(128), 3.1416 * 80 * 80, 100);
    EXPECT_GT(count(30, 225), 250) << "the rim is neither black nor white";

    box(stage, {50, 50}, {100, 100})->gradient = Gradient{"#f00", "#00f", Gradient::Direction::left};
    shoot();
    // The gradient runs towards the left, with red at the right edge. At a quarter of the width,
    // red is down to 64 and blue is up to 191.
    EXPECT_THAT(at(25, 50), IsAbout(64, 0, 191));
}

TEST_F(Rendering, ThreeScriptsHaveGlyphsOfTheirOwnAndWrapInsideTheirWidth) {
    // Two texts of the same length would look alike if both were boxes for missing glyphs.
    const std::pair<const char*, const char*> samples[] = {{"quiz duel quiz duel", "mind game mind game"},
                                                           {"知識問答比賽開始了", "城市關主挑戰金幣多"},
                                                           {"กินข้าวที่บ้านเพื่อน", "ซื้อน้ำให้น้องที่วัด"}};
    const auto text = stage.add(std::make_shared<Text>("", TextStyle{.fontSize = 14, .width = 70}));
    text->setPosition(50, 50);
    for (const auto& [one, other] : samples) {
        text->setText(one);
        shoot();
        EXPECT_GE(text->lineCount(), 2) << one;
        EXPECT_LE(text->lineWidth(), 70) << one;
        EXPECT_GT(count(250), 150) << one << " has solid strokes";
        // A copy is needed, since the next shot replaces the picture.
        const auto first = picture.rgba;
        text->setText(other);
        shoot();
        EXPECT_NE(picture.rgba, first) << one;
    }
}

TEST_F(Rendering, AGlyphSheetIsTintedAndFallsBackToOrdinaryText) {
    const auto text = stage.add(std::make_shared<BitmapText>("88", "number", 40));
    text->setPosition(50, 50);
    text->setColor("#0f0");
    shoot();
    // The tint has no red, so no red may come through from the sheet. An empty picture would pass
    // as well, which is why the white digits are counted next.
    EXPECT_EQ(count(20), 0);

    text->setColor("#fff");
    shoot();
    const int digits = count(200);
    EXPECT_GT(digits, 500);
    text->setText("88級");
    shoot();
    // The added character must bring more than 500 bright pixels of its own beside the digits.
    EXPECT_GT(count(200), digits + 500);
}

TEST_F(Rendering, AnUnchangedFrameIsNotDrawnAgain) {
    const auto text = stage.add(std::make_shared<Text>("11", TextStyle()));
    const auto hidden = box(stage, {50, 50}, {10, 10});
    hidden->isVisible = false;
    EXPECT_TRUE(renderer.render({200, 200}));
    for (int warmUp = 0; warmUp < 2; ++warmUp) renderer.render({200, 200});
    // Moving a hidden object must not cause a redraw, whereas a new text or a new window size
    // must.
    hidden->x = 20;
    EXPECT_FALSE(renderer.render({200, 200}));
    text->setText("17");
    EXPECT_TRUE(renderer.render({200, 200}));
    EXPECT_TRUE(renderer.render({300, 200}));
}

TEST_F(Rendering, LargePicturesArriveOneAFrameAndAllOfThemInTheEnd) {
    for (int warmUp = 0; warmUp < 3; ++warmUp) renderer.render({200, 200});
    for (const char* city : {"img/city/paris.jpg", "img/city/rome.jpg", "img/city/tokyo.jpg"})
        box(stage, {50, 50}, {100, 100})->setFill(own.textures.resource(city));
    for (int shown = 0; shown < 3; shown = renderer.statistics().drawCalls) {
        renderer.render({200, 200});
        // Each picture takes one draw call here, so the count stands for the pictures shown so far
        // and may grow by one a frame at most.
        ASSERT_THAT(renderer.statistics().drawCalls, testing::AnyOf(shown, shown + 1));
    }
}

TEST_F(Rendering, PicturesStayRightWhileTheAtlasFillsAndStartsAgain) {
    box(stage, {10, 10}, {20, 20})->setFill(plain(0, 0, 255));
    const auto changing = box(stage, {60, 60}, {180, 180});
    // This box spans -30 to 150 and would otherwise cover the blue one.
    changing->toBack();
    for (int shade = 0; shade < 100; ++shade) {
        Bitmap bitmap(380, 380);
        bitmap.rgba.assign(bitmap.rgba.size(), static_cast<std::uint8_t>(shade));
        // A new texture each round makes the atlas take in 100 large pictures, while the blue one
        // must survive throughout.
        changing->setFill(std::make_shared<Texture>(Vec2{1, 1}, bitmap));
        shoot();
        ASSERT_THAT(at(60, 60), IsAbout(shade, shade, shade));
        ASSERT_THAT(at(10, 10), IsAbout(0, 0, 255));
    }
}

TEST_F(Rendering, AWiderWindowGetsBarsAndKeepsTheShape) {
    box(stage, {50, 50}, {500, 500});
    picture = renderer.capture(300, 100);
    // The content keeps its square shape at 100 by 100 pixels with a bar of 100 on either side, so
    // window x 110 is content x 10. The oversized box would spill into the bars if they were not
    // kept clear.
    EXPECT_EQ(count(255), 100 * 100);
    EXPECT_EQ(Letterbox({100, 100}, {300, 100}).toContent({110, 20}), (Vec2{10, 20}));
}

TEST(ContentArea, HasTheWindowsShapeAndHoldsTheDesignArea) {
    // The tighter side keeps its design length and the other grows, rounded up: 750 pixels for 320
    // units is a scale of 2.34375, and 1334 / 2.34375 = 569.2 becomes 570. The wide 768 by 1024
    // keeps its height of 480 and gets a width of 360.
    const std::pair<Vec2, Vec2> cases[] = {
        {{640, 960}, {320, 480}}, {{1080, 1920}, {320, 569}}, {{750, 1334}, {320, 570}}, {{768, 1024}, {360, 480}}};
    for (const auto& [pixels, content] : cases) EXPECT_EQ(Screen::contentSizeFor(pixels, {320, 480}), content);
}

} // namespace
} // namespace vemdrel
