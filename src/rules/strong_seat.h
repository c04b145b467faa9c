#pragma once

#include <array>
#include <string>

#include "rules/candidate_race.h"

#include "rules/card_set.h"
#include "rules/deal_solver.h"
#include "rules/game_odds.h"
#include "rules/position_stream.h"
#include "rules/seat_decisions.h"
#include "rules/seat_knowledge.h"

namespace rules {

// How many deals the Strong player looks at per decision.
struct StrongSamples {
    int play = 60;  // per card played (more did no better in whole games)
    int bid = 80;   // per trump decision, give-up and going alone (each from a first lead made
                    // blind, about half as dear as a whole hand solved open-card)
};

// What a decision of the Strong player came to: yes or no (order up, go alone), the suit
// letter named or "" for a pass, or a slot (the card given up or played).
struct StrongAnswer {
    bool yes = false;
    std::string suit;
    int slot = 0;
};

// The Strong computer player, for any seat. Every decision deals the cards it cannot see in
// ways consistent with what it knows, solves each deal with every card open (a trump decision's
// deals from a first lead made as a seat makes it blind), and takes what does best on average
// for its team: the points of the hand, weighed by what they are worth to the game at the score
// (GameOdds). The sample counts are fixed, so a decision's cost is bounded on any device; all
// its randomness comes from the position.
class StrongSeat : public SeatDecisions {
  public:
    explicit StrongSeat(StrongSamples samples = {});

    bool ordersUp(const SeatView& view) override;
    std::string namesSuit(const SeatView& view) override;
    int givesUp(const SeatView& view) override;
    bool goesAlone(const SeatView& view) override;
    int plays(const SeatView& view) override;

    // The same decisions a few deals at a time, for a caller that must not stop for a whole
    // one (a frame of the browser's): begin() asks the question, each step() looks at up to
    // `deals` more deals and says whether the answer is known, and answer() is then the
    // one-shot method's own, from the same deals drawn in the same order. A question begun
    // drops the one under way; the one-shot methods drop it too.
    void begin(const SeatView& view, Question question);
    bool step(int deals);
    bool done() const { return thought_.finished; }
    const StrongAnswer& answer() const { return thought_.answer; }

  private:
    // What a team gains from a hand, by the makers' tricks (0..5): how much its chance to win
    // the game grows (or shrinks) with the points, as the score stands.
    using Gains = std::array<int, 6>;
    Gains gainsFor(const SeatView& view, int myTeam, int maker, bool alone);

    // The makers' tricks as the score tells them apart (0 for two or fewer, 3 for three or
    // four, 5 for all) when every card is open; no more than `atMost` (one of those) is asked.
    int outcome(const PlayState& state, int atMost);
    // As outcome, with three tricks told from four: 0, 3, 4 or 5.
    int makersTricks(const PlayState& state);
    // The same for a whole hand from its deal: `hands` (card values) as the seats hold them
    // after any exchange; the first lead is made blind (blindOpeningLead), the rest open-card.
    int handOutcome(std::array<CardSet, 4> hands, int dealer, int trump, int maker, bool alone,
                    int atMost);
    // What the maker's team gains, with the partner and alone.
    struct MakerGains {
        Gains withPartner{};
        Gains alone{};
    };
    MakerGains makerGains(const SeatView& view, int me);
    // Gains summed over the same deals for playing with the partner and alone.
    struct MakerTotals {
        long withPartner = 0;
        long alone = 0;
        long best(bool aloneAllowed) const {
            return aloneAllowed && alone > withPartner ? alone : withPartner;
        }
    };
    void addMakerGains(MakerTotals& totals, const std::array<CardSet, 4>& hands, int dealer,
                       int trump, int me, const MakerGains& gains, bool aloneAllowed);

    // A decision under way: the question's view and what its deals have added up so far, kept
    // between steps. A trump decision fills the first part, a card to play the second.
    struct Thought {
        Question question = Question::Play;
        bool finished = true;
        SeatView view;
        SeatKnowledge k;
        PositionStream stream{0};
        int dealsSeen = 0;
        int dealsWanted = 0;

        int trump = 0;
        CardSet turned = 0;
        int maker = 0;
        bool aloneAllowed = false;
        MakerGains gains;
        Gains others{};
        std::array<int, 5> choices{};
        int nChoices = 0;
        std::array<MakerTotals, 5> totals{};

        std::array<int, 5> moves{};
        int nMoves = 0;
        bool leading = false;
        bool contradicted = false;  // a view that contradicts itself deals no playable hands
        PlayState root;
        Gains playGains{};
        bool makersSide = false;  // the seat plays on the makers' team
        CandidateRace race{1};

        StrongAnswer answer;
    };
    // Each question's start (which may answer at once), one deal, and its answer from the sums.
    void beginOrderUp();
    void orderUpDeal();
    void finishOrderUp();
    void beginNameSuit();
    void nameSuitDeal();
    void finishNameSuit();
    void beginGiveUp();
    void giveUpDeal();
    void finishGiveUp();
    void beginGoAlone();
    void goAloneDeal();
    void finishGoAlone();
    void beginPlay();
    void playDeal();
    void finishPlay();
    // A question's three steps, above.
    struct Steps {
        void (StrongSeat::*begin)();
        void (StrongSeat::*deal)();
        void (StrongSeat::*finish)();
    };
    static const Steps& stepsOf(Question question);
    bool wantsMoreDeals() const;
    void lookAtDeal();
    void finish();
    // Runs the question begun to its answer in one go.
    const StrongAnswer& decide(const SeatView& view, Question question);

    StrongSamples samples_;
    DealSolver solver_;
    GameOdds odds_{GameOdds::kMaxTarget};
    Thought thought_;
};

}  // namespace rules
