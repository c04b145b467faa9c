#include "app/table_design.h"

#include "app/designer.h"
#include "app/show_ad.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "rules/variant.h"
#include "stage/parking.h"
#include "stage/stage.h"
#include "stage/text_fit.h"
#include "table/game_manager.h"
#include "words/words.h"

namespace {

using namespace design;

// A dialog keeps this share of the screen's width free around it at the most.
constexpr float kDialogShare = 0.96f;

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
    // Where a question of the hand stands; the table reads it, then parks it.
    d.stage().create(ObjectKind::Empty, "askSpot", &canvas).setPosition(l.askSpot);
    // Where each seat lays its card in a trick; the table reads them, then parks them.
    const std::array<const char*, 4> tricks = {"trick1", "trick2", "trick3", "trick4"};
    for (std::size_t i = 0; i < 4; ++i) {
        d.stage().create(ObjectKind::Empty, tricks[i], &canvas).setPosition(l.trickSpots[i]);
    }
    const float disc = l.plateSize.y * 0.6f;
    d.picture("wait", canvas, {SpriteKind::Disc, 0}, l.turnSpots[1], {disc, disc},
              Color{255, 214, 90, 255});
    // Where the dealer's disc may stand; the table reads them, then parks them.
    const std::array<const char*, 4> dealerSpots = {"dl1", "dl2", "dl3", "dl4"};
    for (std::size_t i = 0; i < 4; ++i) {
        d.stage().create(ObjectKind::Empty, dealerSpots[i], &canvas).setPosition(l.dealerSpots[i]);
    }
    d.picture("dealerMark", canvas, {SpriteKind::Disc, 0}, l.dealerSpots[0], {disc, disc}, kWhite);
}

void buildSuits(Designer& d, StageObject& canvas) {
    const TableLayout& l = d.layout();
    const Vec2 size{l.suitSize, l.suitSize};
    // Each suit's sign on a white disc, as the cards print it on white: every suit, red or
    // black, of either deck, stands out from the felt and from a dark panel alike.
    const float disc = 1.35f * l.suitSize;
    auto sign = [&](const char* tag, int suit, Vec2 at) {
        StageObject& o = d.picture(tag, canvas, {SpriteKind::Disc, 0}, at, {disc, disc});
        d.picture("", o, {SpriteKind::Suit, suit}, {}, size).setLocalPosition({});
    };
    // The diamond stands on the trump spot, which the table reads; the others wait off-screen.
    sign("diamond", 1, l.trumpSpot);
    sign("club", 0, kParked);
    sign("heart", 2, kParked);
    sign("spade", 3, kParked);
}

void buildScore(Designer& d, StageObject& canvas, GameManager& table) {
    const TableLayout& l = d.layout();
    d.label("", canvas, "Us", {l.nameX, l.usRowY}, l.nameBox, 24, kSoftWhite, true)
        .setPosition({l.nameX, l.usRowY});
    d.label("aHands", canvas, "0", {}, l.countBox, 28, kWhite, true)
        .setPosition({l.countX, l.usRowY});
    d.label("", canvas, "Them", {}, l.nameBox, 24, kSoftWhite, true)
        .setPosition({l.nameX, l.themRowY});
    d.label("bHands", canvas, "0", {}, l.countBox, 28, kWhite, true)
        .setPosition({l.countX, l.themRowY});
    // The game's points beside this hand's tricks, each column named under it.
    d.label("aPoints", canvas, "0", {}, l.countBox, 28, kButtonColour, true)
        .setPosition({l.pointsX, l.usRowY});
    d.label("bPoints", canvas, "0", {}, l.countBox, 28, kButtonColour, true)
        .setPosition({l.pointsX, l.themRowY});
    const std::array<std::pair<const char*, float>, 2> captions = {
        {{"Points", l.pointsX}, {"Tricks", l.countX}}};
    for (const auto& [caption, x] : captions) {
        StageObject& o = d.label("", canvas, caption, {}, l.captionBox, 16, kSoftWhite);
        o.setPosition({x, l.captionY});
        o.active = l.scoreCaptions;
    }

    // Under the trump's suit picture: who made trump, shown by the table once trump is made.
    StageObject& chip = d.label("trumpChip", canvas, "", {}, l.trumpChipBox, 18, kSoftWhite, true);
    chip.setPosition(l.trumpChipSpot);
    chip.active = false;

    // A team's badge stands by its trick count: maker or defender, never both.
    const std::array<std::pair<const char*, const char*>, 4> badges = {
        {{"m1", "Maker"}, {"d1", "Defender"}, {"m2", "Maker"}, {"d2", "Defender"}}};
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 at{l.badgeX, i < 2 ? l.usRowY : l.themRowY};
        const int code = static_cast<int>(i) + 1;  // pseudoMsg's code for this badge
        StageObject& badge = d.button(badges[i].first, canvas, badges[i].second, {}, 110,
                                      i % 2 == 0 ? kButtonColour : kQuietButtonColour,
                                      [&table, code] { table.pseudoMsg(code); });
        badge.size = l.badgeSize;
        badge.radius = std::min(badge.radius, badge.size.y / 2);
        badge.textStyle.px = l.font(18);
        badge.setPosition(at);
    }
}

void buildCards(Designer& d, StageObject& canvas, GameManager& table) {
    const TableLayout& l = d.layout();
    // Under the user's row, lit while a card of the user's is due; the table places it.
    const float pad = 0.12f * l.cardSize.x;
    const float row = l.cardSlots[4].x - l.cardSlots[0].x + l.cardSize.x + 2 * pad;
    StageObject& glow = d.picture("handGlow", canvas, {SpriteKind::Rounded, 0}, kParked,
                                  {row, l.cardSize.y + 2 * pad}, Color{255, 214, 90, 120});
    glow.radius = 2 * pad;
    // The cards share one layer, so raising a card lifts it above the other cards only, never
    // above the dimming layer and the dialogs.
    StageObject& layer = d.stage().create(ObjectKind::Empty, "", &canvas);
    for (int i = 0; i < 24; ++i) {
        StageObject& o = d.stage().create(ObjectKind::Card, "card" + std::to_string(i), &layer);
        o.size = l.cardSize;
        o.setPosition(l.cardSlots[static_cast<std::size_t>(i)]);
        // A tap on a card names it: the card to play, or to give up as dealer (which a first
        // tap may only raise, GameManager::tapCard).
        o.onTap = [&table, i] { table.tapCard(i); };
        table.cards[static_cast<std::size_t>(i)].start(table, o);
    }
}

// The score sheet's five columns (number, who made trump, tricks, us, them): each as wide as
// its longest words at their size, the sheet widened for them as far as the screen allows and,
// where even that is too narrow, all of them narrowed alike.
struct SheetColumns {
    std::array<float, 5> x{};
    std::array<float, 5> width{};
};

SheetColumns sheetColumns(const TableLayout& l, StageObject& sheet) {
    // The words of each column at a size: its cells' and its heading's.
    auto needs = [&](float cellPx, float headPx) {
        auto plain = [&](const std::string& s) { return stage::textWidth(s, cellPx, false); };
        float made = 0;
        for (const char* seat : words::kSeats) {
            made = std::max(made, plain(std::string(seat) + " \u2665" + words::kSheetAlone));
        }
        const float points = std::max(plain(std::string("4") + words::kDefenderMark),
                                      stage::textWidth("Them", headPx, true));
        return std::array<float, 5>{
            plain("15"), std::max(made, stage::textWidth(words::kSheetTrump, headPx, true)),
            std::max({stage::textWidth(words::kSheetTricks, headPx, true),
                      stage::textWidth("Total", headPx, true), plain("5\u20130")}),
            points, points};
    };
    // At their own size, and at the least a text is shrunk to (see stage::fitText).
    auto least = [](float px) { return std::ceil(std::round(px) * stage::kLeastTextShrink); };
    const std::array<float, 5> own = needs(l.font(20), l.font(24));
    const std::array<float, 5> small = needs(least(l.font(20)), least(l.font(24)));
    const float pad = 2.0f * l.point;
    float ownSum = 0;
    float smallSum = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        ownSum += own[i] + pad;
        smallSum += small[i] + pad;
    }
    const float most = kDialogShare * static_cast<float>(l.width);
    float gap = std::max(4.0f * l.point, 10 * l.widthUnit);
    if (ownSum + 6 * gap > most) {
        gap = 3.0f * l.point;  // cramped: the words need the room
    }
    const float spare = 6 * gap;  // at the sheet's two edges, and the four between the columns
    sheet.size.x = std::clamp(ownSum + spare, sheet.size.x, std::max(sheet.size.x, most));
    // Where the room is short of the words at their own size, each column gives up its share
    // of the difference, down to its words at the least size.
    const float room = sheet.size.x - spare;
    const float give = ownSum > room ? std::min(1.0f, (ownSum - room) / (ownSum - smallSum)) : 0;
    const float extra = std::max(0.0f, room - ownSum) / 5;
    SheetColumns c;
    float x = -sheet.size.x / 2 + gap;
    for (std::size_t i = 0; i < 5; ++i) {
        c.width[i] = own[i] + pad - give * (own[i] - small[i]) + extra;
        c.x[i] = x + c.width[i] / 2;
        x += c.width[i] + gap;
    }
    return c;
}

void buildDialogs(Designer& d, StageObject& canvas, GameManager& table, ShowAd& ads) {
    d.veil(&canvas);

    // The questions of the hand are bars just above the user's row: the title across the top,
    // the answers in one row below it.
    Designer m = d.forDialog(kQuestionSize);
    // The turned card's suit picture shows at the centre of the offer, between the answers.
    StageObject& msg = m.panel("msgPanel", canvas, kQuestionSize, "Order up the turned card?");
    m.button("orderUpBtn", msg, "Order up", {-m.ux(180), 0}, 200, kButtonColour, [&table] {
        table.answer({UserQuestion::OrderUp, "order"});
    });
    m.button("orderPassBtn", msg, "Pass", {m.ux(180), 0}, 200, kQuietButtonColour, [&table] {
        table.answer({UserQuestion::OrderUp, "pass"});
    });

    Designer t = d.forDialog({780, 200});
    StageObject& trumpPanel = t.panel("trumpPanel", canvas, {780, 200}, "Name a suit");
    struct SuitButton {
        const char* tag;
        int sprite;  // clubs, diamonds, hearts, spades
        const char* letter;
    };
    const std::array<SuitButton, 4> suits = {
        {{"hBtn", 2, "h"}, {"dBtn", 1, "d"}, {"sBtn", 3, "s"}, {"cBtn", 0, "c"}}};
    const float rowY = -t.u(20);
    for (std::size_t i = 0; i < 4; ++i) {
        const float x = t.ux(-300 + 130 * static_cast<float>(i));
        const std::string letter = suits[i].letter;
        StageObject& b =
            t.button(suits[i].tag, trumpPanel, "", {x, rowY}, 110, kWhite, [&table, letter] {
                table.answer({UserQuestion::NameSuit, letter});
            });
        b.size = {std::max(t.ux(110), t.layout().tapSize), std::max(t.u(110), t.layout().tapSize)};
        t.picture("", b, {SpriteKind::Suit, suits[i].sprite}, {},
                  {std::min(t.u(76), t.ux(76)), std::min(t.u(76), t.ux(76))})
            .setLocalPosition({});
    }
    t.button("namePassBtn", trumpPanel, "Pass", {t.ux(265), rowY}, 200, kQuietButtonColour,
             [&table] {
                 table.answer({UserQuestion::NameSuit, "pass"});
             });

    // Its answers stand lower in the bar than those of the offer it may follow at once, so
    // that a second tap on "Order up" lands on no answer.
    Designer a = d.forDialog(kQuestionSize);
    StageObject& alone = a.panel("alonePanel", canvas, kQuestionSize, "Play alone?");
    a.button("aloneBtn", alone, "Alone", {-a.ux(130), -a.u(45)}, 220, kButtonColour, [&table] {
        table.answer({UserQuestion::Alone, "alone"});
    });
    a.button("withPartnerBtn", alone, "With partner", {a.ux(130), -a.u(45)}, 220,
             kQuietButtonColour, [&table] {
                 table.answer({UserQuestion::Alone, "with partner"});
             });

    Designer redeal = d.forDialog({560, 260});
    StageObject& none = redeal.panel("noTrumpPanel", canvas, {560, 260}, "Nobody named trump");
    redeal.button("dealAgainBtn", none, "Deal again", {0, -redeal.u(40)}, 240, kButtonColour,
                  [&table] {
                      table.answer({UserQuestion::DealAgain, ""});
                  });

    Designer g = d.forDialog({520, 90});
    StageObject& swap = g.panel("swapCardMsg", canvas, {520, 90}, "");
    swap.blocksTaps = false;
    g.label("", swap, "Tap the card to give up", {}, swap.size, 28, kWhite, true);

    // The score sheet: one row per hand of the game, the totals below.
    // A tap anywhere on the sheet goes on to the next hand (or, at game over, to the menu).
    Designer sd = d.forDialog({600, 760});
    StageObject& sheet = sd.panel("loPanel", canvas, {600, 760}, "Score");
    // A plain advertisement, when one is due, comes before the next deal.
    sheet.onTap = [&table, &ads] {
        if (!table.GameOver) {
            ads.PlayAds();
        }
        table.answer({UserQuestion::NextHand, ""});
    };
    const float rowH = sd.u(38);
    // The rows start below the title, however large its print.
    const float titleBottom =
        sheet.size.y / 2 - sd.layout().font(34) - stage::lineHeight(sd.layout().font(34)) / 2;
    const float headingHalf = stage::lineHeight(sd.layout().font(24)) / 2;
    const float top = std::min(sheet.size.y / 2 - sd.u(95), titleBottom - headingHalf - rowH);
    // Each hand played tells its story across: its number, who made trump in which suit and
    // whether alone, the tricks of each side, and each side's points. The rows of hands not
    // played yet stay empty, their numbers too.
    const SheetColumns columns = sheetColumns(sd.layout(), sheet);
    const float numberX = columns.x[0];
    const float madeX = columns.x[1];
    const float tricksX = columns.x[2];
    const float usX = columns.x[3];
    const float themX = columns.x[4];
    const Vec2 cell{columns.width[3], rowH};
    const Vec2 madeCell{columns.width[1], rowH};
    const Vec2 tricksCell{columns.width[2], rowH};
    const float headY = top + rowH;
    sd.label("", sheet, words::kSheetTrump, {madeX, headY}, madeCell, 22, kSoftWhite, true);
    sd.label("", sheet, words::kSheetTricks, {tricksX, headY}, tricksCell, 22, kSoftWhite, true);
    sd.label("", sheet, "Us", {usX, headY}, cell, 24, kSoftWhite, true);
    sd.label("", sheet, "Them", {themX, headY}, cell, 24, kSoftWhite, true);
    constexpr int kRows = rules::Variant::kMaxHands;
    for (int r = 0; r < kRows; ++r) {
        const float y = top - static_cast<float>(r) * rowH;
        const std::string n = std::to_string(r + 1);
        sd.label("r" + n + "n", sheet, "", {numberX, y}, {columns.width[0], rowH}, 20, kSoftWhite);
        sd.label("r" + n + "made", sheet, "", {madeX, y}, madeCell, 20);
        sd.label("r" + n + "tricks", sheet, "", {tricksX, y}, tricksCell, 20);
        sd.label("r" + n + "t1", sheet, "", {usX, y}, cell, 20);
        sd.label("r" + n + "t2", sheet, "", {themX, y}, cell, 20);
    }
    const float totalY = top - kRows * rowH - sd.u(10);
    sd.label("", sheet, "Total", {tricksX, totalY}, tricksCell, 22, kWhite, true);
    sd.label("t1", sheet, "0", {usX, totalY}, cell, 24, kWhite, true);
    sd.label("t2", sheet, "0", {themX, totalY}, cell, 24, kWhite, true);
    // Below the totals, what the sheet is waiting for.
    const float bottom = -sheet.size.y / 2;
    const float hintY = (totalY - rowH / 2 + bottom) / 2;
    sd.label("", sheet, "Tap to continue", {0, hintY}, {sheet.size.x, totalY - rowH / 2 - bottom},
             20, kSoftWhite);

    // The end of the game stands alone, the sheet put away, and nothing shows through it.
    Designer o = d.forDialog({600, 320});
    StageObject& over = o.panel("goPanel", canvas, {600, 320}, "");
    over.color.a = 255;
    over.onTap = [&table] { table.answer({UserQuestion::NextHand, ""}); };
    o.label("goText1", over, "", {0, o.u(80)}, {over.size.x, o.u(50)}, 34, kWhite, true);
    o.label("goText2", over, "", {0, o.u(20)}, {over.size.x, o.u(50)}, 30, kButtonColour, true);
    // The player's winning streak, this game counted.
    o.label("goText3", over, "", {0, -o.u(27)}, {over.size.x, o.u(36)}, 24, kSoftWhite);
    o.button("playAgainBtn", over, "Play again", {-o.ux(140), -o.u(90)}, 240, kButtonColour,
             [&table] { table.playAgain(); });
    o.button("goMenuBtn", over, "Menu", {o.ux(140), -o.u(90)}, 240, kQuietButtonColour,
             [&table] { table.handleGO(); });
}

// Over everything of the table, the offer included: the Menu button answers at any time.
void buildLeaveQuestion(Designer& d, StageObject& canvas, GameManager& table) {
    // It covers the whole table, any question open beneath included, so that the answer is
    // about leaving alone.
    Designer q = d.forDialog({560, 260});
    StageObject& leave = q.panel("leavePanel", canvas, {560, 260}, "");
    leave.size = canvas.size;
    leave.radius = 0;
    leave.color.a = 255;
    q.label("", leave, "Leave this game?", {0, q.u(60)}, {q.ux(560), q.layout().font(40)}, 34,
            kWhite, true);
    q.button("leaveBtn", leave, "Leave", {-q.ux(130), -q.u(40)}, 220, kQuietButtonColour,
             [&table] { table.leaveGame(); });
    q.button("stayBtn", leave, "Stay", {q.ux(130), -q.u(40)}, 220, kButtonColour,
             [&table] { table.stayInGame(); });
}

void buildAdOffer(Designer& d, StageObject& canvas, GameManager& table, ShowAd& ads) {
    Designer a = d.forDialog({620, 330});
    StageObject& ad = a.panel("adPanel", canvas, {620, 330}, "Enjoying the game?");
    a.label("", ad, "Watch a short video and play on without ads.", {0, a.u(50)},
            {ad.size.x - a.ux(40), a.u(80)}, 22, kSoftWhite);
    a.button("watchBtn", ad, "Watch a short video", {0, -a.u(30)}, 340, kButtonColour,
             [&ads] { ads.ShowRewardedAd(); });
    a.button("noThanksBtn", ad, "No thanks", {0, -a.u(110)}, 340, kQuietButtonColour, [&table] {
        table.answer({UserQuestion::Offer, "no thanks"});
    });
}

}  // namespace

void buildTableScreen(stage::Stage& stage, GameManager& table, ShowAd& ads,
                      const TableLayout& layout) {
    Designer d(stage, layout);
    stage.create(ObjectKind::Empty, "Manager");
    StageObject& canvas = stage.create(ObjectKind::Empty, "Canvas");
    canvas.size = {static_cast<float>(layout.width), static_cast<float>(layout.height)};
    canvas.setPosition({});

    StageObject& felt = d.picture(
        "", canvas, {SpriteKind::Felt, 0},
        {static_cast<float>(layout.width) / 2, static_cast<float>(layout.height) / 2}, canvas.size);
    // A tap that lands on nothing else puts a raised card back down.
    felt.onTap = [&table] { table.tapFelt(); };
    buildSeats(d, canvas);
    buildScore(d, canvas, table);

    // The two sound buttons take turns at one spot; the one for "sound is off" waits parked.
    // Each shows a speaker, struck through on "soundON" and, on "soundOff", while the game
    // can make no sound (see GameManager::showSoundState).
    const Vec2 speakerSize{layout.soundButton.y * 0.9f, layout.soundButton.y * 0.9f};
    StageObject& soundOff = d.button("soundOff", canvas, "", {}, 150, kQuietButtonColour,
                                     [&table] { table.handleSoundOff(); });
    soundOff.size = layout.soundButton;
    soundOff.setPosition(layout.soundSpot);
    d.picture("soundOffSpeaker", soundOff,
              {SpriteKind::Speaker,
               stage.soundAudible() ? stage::kSpeakerSounding : stage::kSpeakerSilent},
              soundOff.position(), speakerSize);
    StageObject& soundOn = d.button("soundON", canvas, "", {}, 150, kQuietButtonColour,
                                    [&table] { table.handleSoundOn(); });
    soundOn.size = layout.soundButton;
    soundOn.setPosition(kParked);
    d.picture("soundOnSpeaker", soundOn, {SpriteKind::Speaker, stage::kSpeakerSilent},
              soundOn.position(), speakerSize);
    StageObject& back = d.button("backBtn", canvas, "Menu", {}, 150, kQuietButtonColour,
                                 [&table] { table.triggerBack(); });
    back.size = layout.soundButton;
    back.setPosition(layout.menuSpot);
    StageObject& hint = d.button("hintBtn", canvas, words::kHint, {}, 150, kQuietButtonColour,
                                 [&table] { table.showHint(); });
    hint.size = layout.soundButton;
    hint.setPosition(layout.hintSpot);

    StageObject& effect = stage.create(ObjectKind::Empty, "PE", &canvas);
    effect.setPosition(
        {static_cast<float>(layout.width) / 2, static_cast<float>(layout.height) + layout.margin});

    buildCards(d, canvas, table);
    buildDialogs(d, canvas, table, ads);
    // Above the dialogs: the offer shows the turned card's suit at its centre.
    buildSuits(d, canvas);
    buildAdOffer(d, canvas, table, ads);
    buildLeaveQuestion(d, canvas, table);
    // Menu and the sound switch answer at any time, so they stand above every dialog.
    for (StageObject* control : {&soundOff, &soundOn, &back}) {
        stage.raiseToTop(*control);
    }
}
