#include "app/table_design.h"

#include "app/designer.h"
#include "shell/show_ad.h"

#include <array>
#include <functional>
#include <string>

#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/parking.h"

namespace {

using namespace design;

void buildSeats(Designer& d, StageObject& canvas) {
    const TableLayout& l = d.layout();
    const std::array<const char*, 4> markers = {"me", "p1", "p2", "p3"};
    const std::array<const char*, 4> names = {"You", "Left", "Partner", "Right"};
    const std::array<const char*, 4> spots = {"w1", "w2", "w3", "w4"};
    for (std::size_t i = 0; i < 4; ++i) {
        StageObject& plate = d.picture(markers[i], canvas, {SpriteKind::Rounded, 0},
                                       l.seatMarkers[i], l.plateSize, Color{0, 0, 0, 110});
        plate.radius = l.plateSize.y / 2;
        plate.text = names[i];
        plate.textStyle = {l.font(22), kSoftWhite, true};
        // The spots are placeholders: the table reads where they stand, then parks them.
        StageObject& spot = d.stage().create(ObjectKind::Empty, spots[i], &canvas);
        spot.setPosition(l.turnSpots[i]);
    }
    const float disc = l.plateSize.y * 0.6f;
    d.picture("wait", canvas, {SpriteKind::Disc, 0}, l.turnSpots[1], {disc, disc},
              Color{255, 214, 90, 255});
}

void buildSuits(Designer& d, StageObject& canvas) {
    const TableLayout& l = d.layout();
    const Vec2 size{l.suitSize, l.suitSize};
    // The diamond stands on the trump spot, which the table reads; the others wait off-screen.
    d.picture("diamond", canvas, {SpriteKind::Suit, 1}, l.trumpSpot, size);
    d.picture("club", canvas, {SpriteKind::Suit, 0}, kParked, size);
    d.picture("heart", canvas, {SpriteKind::Suit, 2}, kParked, size);
    d.picture("spade", canvas, {SpriteKind::Suit, 3}, kParked, size);
}

void buildScore(Designer& d, StageObject& canvas, GameManager& table) {
    const TableLayout& l = d.layout();
    const Vec2 row{d.u(70), l.font(30)};
    const float lineGap = l.font(30) * 1.3f;
    const Vec2 us = l.scoreSpot;
    const Vec2 them = l.scoreSpot - Vec2{0, lineGap};
    d.label("", canvas, "Us", us - Vec2{d.u(40), 0}, row, 24, kSoftWhite, true);
    d.label("aHands", canvas, "0", us + Vec2{d.u(20), 0}, row, 28, kWhite, true);
    d.label("", canvas, "Them", them - Vec2{d.u(40), 0}, row, 24, kSoftWhite, true);
    d.label("bHands", canvas, "0", them + Vec2{d.u(20), 0}, row, 28, kWhite, true);

    // A team's badge stands by its trick count: maker or defender, never both.
    const float badgeX = -d.u(140);
    const std::array<std::pair<const char*, const char*>, 4> badges = {
        {{"m1", "Maker"}, {"d1", "Defender"}, {"m2", "Maker"}, {"d2", "Defender"}}};
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 at = (i < 2 ? us : them) + Vec2{badgeX, 0};
        const int code = static_cast<int>(i) + 1;  // pseudoMsg's code for this badge
        StageObject& badge = d.button(badges[i].first, canvas, badges[i].second, {}, 110,
                                      i % 2 == 0 ? kButtonColour : kQuietButtonColour,
                                      [&table, code] { table.pseudoMsg(code); });
        badge.size.y = l.font(30);
        badge.textStyle.px = l.font(18);
        badge.setPosition(at);
    }
}

void buildCards(Designer& d, StageObject& canvas, GameManager& table) {
    const TableLayout& l = d.layout();
    // The cards share one layer, so raising a card lifts it above the other cards only, never
    // above the dimming layer and the dialogs.
    StageObject& layer = d.stage().create(ObjectKind::Empty, "", &canvas);
    for (int i = 0; i < 24; ++i) {
        StageObject& o = d.stage().create(ObjectKind::Card, "card" + std::to_string(i), &layer);
        o.size = l.cardSize;
        o.setPosition(l.cardSlots[static_cast<std::size_t>(i)]);
        o.onTap = [&table, i] { table.handleCards(i); };
        table.cards[static_cast<std::size_t>(i)].start(table, o);
    }
}

void buildDialogs(Designer& d, StageObject& canvas, GameManager& table, ShowAd& ads) {
    const TableLayout& l = d.layout();
    StageObject& dark = d.stage().create(ObjectKind::Panel, "darkPanel", &canvas);
    dark.sprite = {SpriteKind::Rounded, 0};
    dark.color = {0, 0, 0, 150};
    dark.size = {static_cast<float>(l.width), static_cast<float>(l.height)};
    dark.blocksTaps = true;
    dark.setPosition(kDarkParked);

    const float buttonsY = -d.u(80);
    // The turned card's suit picture shows at the centre of the offer.
    StageObject& msg = d.panel("msgPanel", canvas, {560, 320}, "Order up the turned card?");
    d.button("", msg, "Order up", {-d.u(120), buttonsY}, 210, kButtonColour,
             [&table] { table.setTrump(5); });
    d.button("", msg, "Pass", {d.u(120), buttonsY}, 210, kQuietButtonColour,
             [&table] { table.setTrump(6); });

    StageObject& trumpPanel = d.panel("trumpPanel", canvas, {640, 340}, "Name a suit");
    struct SuitButton {
        const char* tag;
        int sprite;  // clubs, diamonds, hearts, spades
        int code;    // setTrump's code for naming it
    };
    const std::array<SuitButton, 4> suits = {
        {{"hBtn", 2, 1}, {"dBtn", 1, 2}, {"sBtn", 3, 4}, {"cBtn", 0, 3}}};
    for (std::size_t i = 0; i < 4; ++i) {
        const float x = d.u(-210 + 140 * static_cast<float>(i));
        const int code = suits[i].code;
        StageObject& b = d.button(suits[i].tag, trumpPanel, "", {x, d.u(20)}, 110, kWhite,
                                  [&table, code] { table.setTrump(code); });
        b.size.y = d.u(110);
        d.picture("", b, {SpriteKind::Suit, suits[i].sprite}, {}, {d.u(76), d.u(76)})
            .setLocalPosition({});
    }
    d.button("", trumpPanel, "Pass", {0, -d.u(110)}, 210, kQuietButtonColour,
             [&table] { table.setTrump(6); });

    StageObject& alone = d.panel("alonePanel", canvas, {560, 260}, "Play alone?");
    d.button("", alone, "Alone", {-d.u(130), -d.u(40)}, 220, kButtonColour,
             [&table] { table.playAlone(true); });
    d.button("", alone, "With partner", {d.u(130), -d.u(40)}, 220, kQuietButtonColour,
             [&table] { table.playAlone(false); });

    StageObject& none = d.panel("noTrumpPanel", canvas, {560, 260}, "Nobody named trump");
    d.button("", none, "Deal again", {0, -d.u(40)}, 240, kButtonColour,
             [&table] { table.dealAgain(); });

    StageObject& swap = d.panel("swapCardMsg", canvas, {520, 90}, "");
    swap.blocksTaps = false;
    d.label("", swap, "Tap the card to give up", {}, swap.size, 28, kWhite, true);

    // The score sheet: one row per hand of the game, the totals below.
    // A tap anywhere on the sheet goes on to the next hand (or, at game over, to the menu).
    StageObject& sheet = d.panel("loPanel", canvas, {600, 760}, "Score");
    // A plain advertisement, when one is due, comes before the next deal.
    sheet.onTap = [&table, &ads] {
        if (!table.GameOver) {
            ads.PlayAds();
        }
        table.handleLO();
    };
    const float rowH = d.u(38);
    const float top = sheet.size.y / 2 - d.u(95);
    const Vec2 cell{d.u(160), rowH};
    d.label("", sheet, "Us", {-d.u(60), top + rowH}, cell, 24, kSoftWhite, true);
    d.label("", sheet, "Them", {d.u(140), top + rowH}, cell, 24, kSoftWhite, true);
    for (int r = 0; r < 15; ++r) {
        const float y = top - static_cast<float>(r) * rowH;
        const std::string n = std::to_string(r + 1);
        d.label("", sheet, n, {-d.u(220), y}, {d.u(60), rowH}, 20, kSoftWhite);
        d.label("r" + n + "t1", sheet, "", {-d.u(60), y}, cell, 20);
        d.label("r" + n + "t2", sheet, "", {d.u(140), y}, cell, 20);
    }
    const float totalY = top - 15 * rowH - d.u(10);
    d.label("", sheet, "Total", {-d.u(220), totalY}, {d.u(90), rowH}, 22, kWhite, true);
    d.label("t1", sheet, "0", {-d.u(60), totalY}, cell, 24, kWhite, true);
    d.label("t2", sheet, "0", {d.u(140), totalY}, cell, 24, kWhite, true);

    StageObject& over = d.panel("goPanel", canvas, {600, 320}, "");
    over.onTap = [&table] { table.handleLO(); };
    d.label("goText1", over, "", {0, d.u(80)}, {over.size.x, d.u(50)}, 34, kWhite, true);
    d.label("goText2", over, "", {0, d.u(20)}, {over.size.x, d.u(50)}, 30, kButtonColour, true);
    d.button("", over, "Menu", {0, -d.u(90)}, 220, kButtonColour, [&table] { table.handleGO(); });
}

void buildAdOffer(Designer& d, StageObject& canvas, GameManager& table, ShowAd& ads) {
    StageObject& ad = d.panel("adPanel", canvas, {620, 330}, "Enjoying the game?");
    d.label("", ad, "Watch a short video and play on without ads.", {0, d.u(40)},
            {ad.size.x, d.u(40)}, 22, kSoftWhite);
    d.button("", ad, "Watch a short video", {0, -d.u(30)}, 340, kButtonColour,
             [&ads] { ads.ShowRewardedAd(); });
    d.button("", ad, "No thanks", {0, -d.u(110)}, 340, kQuietButtonColour,
             [&table] { table.closeAdPanel(); });
}

}  // namespace

void buildTableScreen(stage::Stage& stage, GameManager& table, ShowAd& ads,
                      const TableLayout& layout) {
    Designer d(stage, layout);
    stage.create(ObjectKind::Empty, "Manager");
    StageObject& canvas = stage.create(ObjectKind::Empty, "Canvas");
    canvas.size = {static_cast<float>(layout.width), static_cast<float>(layout.height)};
    canvas.setPosition({});

    d.picture("", canvas, {SpriteKind::Felt, 0},
              {static_cast<float>(layout.width) / 2, static_cast<float>(layout.height) / 2},
              canvas.size);
    buildSeats(d, canvas);
    buildScore(d, canvas, table);

    // The two sound buttons take turns at one spot; the one for "sound is off" waits parked.
    StageObject& soundOff = d.button("soundOff", canvas, "Sound on", {}, 150, kQuietButtonColour,
                                     [&table] { table.handleSoundOff(); });
    soundOff.size = layout.soundButton;
    soundOff.setPosition(layout.soundSpot);
    StageObject& soundOn = d.button("soundON", canvas, "Sound off", {}, 150, kQuietButtonColour,
                                    [&table] { table.handleSoundOn(); });
    soundOn.size = layout.soundButton;
    soundOn.setPosition(kParked);
    StageObject& back = d.button("backBtn", canvas, "Menu", {}, 150, kQuietButtonColour,
                                 [&table] { table.triggerBack(); });
    back.size = layout.soundButton;
    back.setPosition({static_cast<float>(layout.width) - layout.soundSpot.x, layout.soundSpot.y});

    StageObject& effect = stage.create(ObjectKind::Empty, "PE", &canvas);
    effect.setPosition(
        {static_cast<float>(layout.width) / 2, static_cast<float>(layout.height) + layout.margin});

    buildCards(d, canvas, table);
    buildDialogs(d, canvas, table, ads);
    // Above the dialogs: the offer shows the turned card's suit at its centre.
    buildSuits(d, canvas);
    buildAdOffer(d, canvas, table, ads);
    // Menu and the sound switch answer at any time, so they stand above every dialog.
    for (StageObject* control : {&soundOff, &soundOn, &back}) {
        stage.raiseToTop(*control);
    }
}
