/*
 * Gives a table seat its computer-player state: a personality number that maps to a style, a set
 * of constants per game family, a mood, a bet style and a block of counters about the seats. A new
 * number has no effect on the sets until applyPersonality reloads them. Many decision accessors
 * combine a constant with the stored mood at the moment of the call, so updateMood has to run
 * before a hand's decisions. The recorders feed the observation block, and the estimates blend its
 * counts with the raw constants.
 */
#pragma once

#include "engine/BaseObject.h"
#include "opponents/BetAmountPersonality.h"
#include "opponents/CincinnatiPersonality.h"
#include "opponents/CrissCrossPersonality.h"
#include "opponents/DrawPersonality.h"
#include "opponents/FiveStudPersonality.h"
#include "opponents/HoldemPersonality.h"
#include "opponents/LowballPersonality.h"
#include "opponents/MoodRules.h"
#include "opponents/OmahaHiLoPersonality.h"
#include "opponents/OmahaPersonality.h"
#include "opponents/OpponentObservations.h"
#include "opponents/SevenStudPersonality.h"
#include "opponents/SevenStudSplitPersonality.h"

#include <cstdint>

// The computer-player side of a seat: its personality number and style, the personality sets of
// every game family, its mood, its bet style and what it has observed of the other seats. A seat
// derives from it and answers the three table questions below; the decisions read every value
// through the accessors, which adjust it by the mood at each read.
class SeatPersonality : public BaseObject {
public:
    // Loads the sets for the initial personality number, so the accessors have values from the
    // start. A derived seat's answers to the table questions aren't reached during construction;
    // applyPersonality has to run again for them to count.
    SeatPersonality();
    ~SeatPersonality() override = default;

    // What the seat reads of its table. Without a table: character 5 for the human, no tournament.
    virtual int32_t tableTutorialCharacter() const;
    // Read by updateMood, to decide whether a tournament mood applies, and by uncalledRate, which
    // halves the weight of the prior while a tournament runs.
    virtual bool tableTournamentRunning() const;
    // Asked by updateMood once a tournament is known to be running, so an override may rely on
    // that when called from there.
    virtual TournamentStanding tableTournamentStanding() const;

    int32_t getPersonality() const { return personality; }
    // Stores the number alone. The style and the sets go on describing the old personality until
    // applyPersonality runs.
    void setPersonality(int32_t number) { personality = number; }
    // The style found by the last applyPersonality. The single-set loaders below leave it alone,
    // so it can differ from the style a given set holds.
    int16_t getStyle() const { return style; }
    int16_t getMood() const { return mood; }
    // Holds until the next updateMood, which overwrites it without looking at the old value.
    void setMood(int16_t newMood) { mood = newMood; }
    int16_t getBetStyle() const { return betStyle; }
    // Has to be called before chooseBet, which passes on whatever was stored last; nothing in this
    // class resets it between bets.
    void setBetStyle(int16_t newBetStyle) { betStyle = newBetStyle; }

    // Maps the personality number to a style and loads every set with it.
    void applyPersonality();
    // These eleven loaders refill one set each and change neither the stored style nor the mood. A
    // set loaded this way can follow a style of its own until the next applyPersonality, which
    // loads all of them again from the one mapped style.
    void setBetAmountStyle(int16_t newStyle) { betAmount.load(newStyle); }
    void setHoldemStyle(int16_t newStyle) { holdem.load(newStyle); }
    void setOmahaStyle(int16_t newStyle) { omaha.load(newStyle); }
    void setOmahaHiLoStyle(int16_t newStyle) { omahaHiLo.load(newStyle); }
    void setSevenStudStyle(int16_t newStyle) { sevenStud.load(newStyle); }
    void setSevenStudSplitStyle(int16_t newStyle) { sevenStudSplit.load(newStyle); }
    void setDrawStyle(int16_t newStyle) { draw.load(newStyle); }
    void setLowballStyle(int16_t newStyle) { lowball.load(newStyle); }
    void setFiveStudStyle(int16_t newStyle) { fiveStud.load(newStyle); }
    void setCincinnatiStyle(int16_t newStyle) { cincinnati.load(newStyle); }
    void setCrissCrossStyle(int16_t newStyle) { crissCross.load(newStyle); }

    // The mood for the hand being dealt, from the seat's tournament standing.
    void updateMood() {
        // The standing is fetched just when a tournament runs; otherwise the mood becomes
        // MOOD_PLAIN whatever it was before. The result is stored, so accessors called later in
        // the hand keep using it even if the standing changes meanwhile.
        mood = tableTournamentRunning() ? tournamentMood(tableTournamentStanding()) : MOOD_PLAIN;
    }
    // The size of a bet or raise from unit up to maximum, by the bet style the decision set.
    int32_t chooseBet(int32_t unit, int32_t maximum) const {
        // The mood isn't passed on, so it can affect the size just through the bet style the
        // decision chose.
        return chooseBetAmount(betAmount, betStyle, unit, maximum);
    }

    // HoldemPersonality
    int16_t holdemLooseness() const { return moodLevel(holdem[HoldemPersonality::LOOSENESS], mood, 5, 3, 6); }
    // moodPercent is given the stored value without the mood, so this limit stays the same when
    // the mood changes.
    double holdemUncalledLimit() const { return moodPercent(holdem[HoldemPersonality::UNCALLED_LIMIT]); }
    double holdemDrawBonusScale() const { return moodPercent(holdem[HoldemPersonality::DRAW_BONUS_SCALE]); }
    // The weight accessors hand moodChance the raw constant, the mood and a factor. Hold'em passes
    // 0.01 for all four of its weights, while the Omaha families pass smaller factors, so raw
    // weights of different families aren't directly comparable.
    double holdemRaiseWeightEarlier() const {
        return moodChance(holdem[HoldemPersonality::RAISE_WEIGHT_EARLIER], mood, 0.01);
    }
    double holdemCallWeightEarlier() const {
        return moodChance(holdem[HoldemPersonality::CALL_WEIGHT_EARLIER], mood, 0.01);
    }
    // The factor is the same as for earlier rounds, so any difference between the rounds comes
    // from the constants themselves.
    double holdemRaiseWeightThisRound() const {
        return moodChance(holdem[HoldemPersonality::RAISE_WEIGHT_THIS_ROUND], mood, 0.01);
    }
    double holdemCallWeightThisRound() const {
        return moodChance(holdem[HoldemPersonality::CALL_WEIGHT_THIS_ROUND], mood, 0.01);
    }
    // Returned exactly as loaded; the mood has no part in it.
    int16_t holdemCallDownChance() const { return holdem[HoldemPersonality::CALL_DOWN_CHANCE]; }
    int16_t holdemIntentThreshold(int16_t grade) const {
        // gradeSlot steps forward from the grade 3 field: grade 2 is one slot on and grade 1 two,
        // so the three fields have to stay adjacent in that order. The trailing 15, 5 and 10 are
        // this family's arguments to moodThreshold.
        return moodThreshold(holdem[gradeSlot(HoldemPersonality::INTENT_THRESHOLD_3, grade)], mood, 15, 5,
                             10);
    }
    int16_t holdemThresholdNoise() const { return holdem[HoldemPersonality::THRESHOLD_NOISE]; }
    // Depends on the mood, while the threshold noise above is raw.
    int16_t holdemPotOddsNoise() const { return moodSpread(holdem[HoldemPersonality::POT_ODDS_NOISE], mood); }
    int16_t holdemContinueChance(int16_t grade) const {
        // Unlike the thresholds, this call has no family-specific arguments, so the families
        // differ here just by their constants.
        return moodContinue(holdem[gradeSlot(HoldemPersonality::CONTINUE_CHANCE_3, grade)], mood);
    }
    // The step-down and fall-back chances are raw in each family, so a mood change leaves them as
    // they are.
    int16_t holdemStepDownChance() const { return holdem[HoldemPersonality::STEP_DOWN_CHANCE]; }
    int16_t holdemFallBackChance() const { return holdem[HoldemPersonality::FALL_BACK_CHANCE]; }
    int16_t holdemPassivityFactor() const {
        // moodHalve, moodTightDouble and moodTightHalf get the value and the mood and nothing
        // about the family. Editing one of these helpers therefore shifts the same trait in the
        // other games too.
        return moodHalve(holdem[HoldemPersonality::PASSIVITY_FACTOR], mood);
    }
    int16_t holdemRaisePenalty() const {
        return moodTightDouble(holdem[HoldemPersonality::RAISE_PENALTY], mood);
    }
    int16_t holdemBluffSpread() const { return moodTightHalf(holdem[HoldemPersonality::BLUFF_SPREAD], mood); }
    // Both suited-board spreads are raw, while the bluff spread above depends on the mood.
    int16_t holdemSuitedBoardSpread3() const { return holdem[HoldemPersonality::SUITED_BOARD_SPREAD_3]; }
    int16_t holdemSuitedBoardSpread4() const { return holdem[HoldemPersonality::SUITED_BOARD_SPREAD_4]; }
    // Class 1..6 and players dealt in 2..8; 0 outside them.
    double holdemPreflopPlayChance(int16_t startClass, int16_t players) const;

    // OmahaPersonality
    int16_t omahaLooseness() const { return moodLevel(omaha[OmahaPersonality::LOOSENESS], mood, 10, 10, 20); }
    // Styles 1 and 2 store 50 and 70 here. As in the other families, the mood isn't passed.
    double omahaUncalledLimit() const { return moodPercent(omaha[OmahaPersonality::UNCALLED_LIMIT]); }
    double omahaRaiseWeightEarlier() const {
        // The factor is a tenth of the Hold'em one, so an Omaha constant can't be copied from the
        // Hold'em set and keep its meaning.
        return moodChance(omaha[OmahaPersonality::RAISE_WEIGHT_EARLIER], mood, 0.001);
    }
    double omahaCallWeightEarlier() const {
        return moodChance(omaha[OmahaPersonality::CALL_WEIGHT_EARLIER], mood, 0.001);
    }
    double omahaRaiseWeightThisRound() const {
        // The current round passes 0.0005, half the factor of the earlier rounds. Taken as plain
        // products, style 1 has 300 * 0.0005 = 0.15 here against 50 * 0.001 = 0.05 for an earlier
        // raise, so the stored values alone overstate the gap.
        return moodChance(omaha[OmahaPersonality::RAISE_WEIGHT_THIS_ROUND], mood, 0.0005);
    }
    double omahaCallWeightThisRound() const {
        // Shares its factor with the raise weight of this round; changing one without the other
        // would alter the balance between raises and calls.
        return moodChance(omaha[OmahaPersonality::CALL_WEIGHT_THIS_ROUND], mood, 0.0005);
    }
    int16_t omahaCallDownChance() const { return omaha[OmahaPersonality::CALL_DOWN_CHANCE]; }
    int16_t omahaIntentThreshold(int16_t grade) const {
        // Omaha passes 8, 3 and 6 where Hold'em passes 15, 5 and 10. In style 1 grades 3, 2 and 1
        // start from 35, 22 and 10.
        return moodThreshold(omaha[gradeSlot(OmahaPersonality::INTENT_THRESHOLD_3, grade)], mood, 8, 3, 6);
    }
    int16_t omahaThresholdNoise() const { return omaha[OmahaPersonality::THRESHOLD_NOISE]; }
    int16_t omahaPotOddsNoise() const { return moodSpread(omaha[OmahaPersonality::POT_ODDS_NOISE], mood); }
    int16_t omahaContinueChance(int16_t grade) const {
        // Style 1 starts from 80, 65 and 50 for grades 3, 2 and 1, before the mood is applied.
        return moodContinue(omaha[gradeSlot(OmahaPersonality::CONTINUE_CHANCE_3, grade)], mood);
    }
    int16_t omahaStepDownChance() const { return omaha[OmahaPersonality::STEP_DOWN_CHANCE]; }
    int16_t omahaFallBackChance() const { return omaha[OmahaPersonality::FALL_BACK_CHANCE]; }
    int16_t omahaPassivityFactor() const {
        return moodHalve(omaha[OmahaPersonality::PASSIVITY_FACTOR], mood);
    }
    int16_t omahaRaisePenalty() const {
        return moodTightDouble(omaha[OmahaPersonality::RAISE_PENALTY], mood);
    }
    int16_t omahaBluffSpread() const { return moodTightHalf(omaha[OmahaPersonality::BLUFF_SPREAD], mood); }
    // The preflop and estimate values are raw constants, so a decision that wants the mood in them
    // has to bring it in itself.
    int16_t omahaPreflopValue1() const { return omaha[OmahaPersonality::PREFLOP_VALUE_1]; }
    int16_t omahaPreflopValue2() const { return omaha[OmahaPersonality::PREFLOP_VALUE_2]; }
    int16_t omahaPreflopValue3() const { return omaha[OmahaPersonality::PREFLOP_VALUE_3]; }
    int16_t omahaPreflopValue4() const { return omaha[OmahaPersonality::PREFLOP_VALUE_4]; }
    int16_t omahaEstimateValue1() const { return omaha[OmahaPersonality::ESTIMATE_VALUE_1]; }
    int16_t omahaEstimateValue2() const { return omaha[OmahaPersonality::ESTIMATE_VALUE_2]; }
    int16_t omahaEstimateValue3() const { return omaha[OmahaPersonality::ESTIMATE_VALUE_3]; }

    // OmahaHiLoPersonality
    int16_t omahaHiLoLooseness() const {
        // The arguments match plain Omaha, but the constant comes from the separate Hi-Lo set, so
        // the two games can be tuned apart.
        return moodLevel(omahaHiLo[OmahaHiLoPersonality::LOOSENESS], mood, 10, 10, 20);
    }
    double omahaHiLoUncalledLimit() const {
        return moodPercent(omahaHiLo[OmahaHiLoPersonality::UNCALLED_LIMIT]);
    }
    double omahaHiLoRaiseWeightEarlier() const {
        return moodChance(omahaHiLo[OmahaHiLoPersonality::RAISE_WEIGHT_EARLIER], mood, 0.001);
    }
    double omahaHiLoCallWeightEarlier() const {
        return moodChance(omahaHiLo[OmahaHiLoPersonality::CALL_WEIGHT_EARLIER], mood, 0.001);
    }
    double omahaHiLoRaiseWeightThisRound() const {
        // Here the current round keeps the factor 0.001 of the earlier rounds, while plain Omaha
        // halves it. Code shared between the two games has to respect that difference.
        return moodChance(omahaHiLo[OmahaHiLoPersonality::RAISE_WEIGHT_THIS_ROUND], mood, 0.001);
    }
    double omahaHiLoCallWeightThisRound() const {
        return moodChance(omahaHiLo[OmahaHiLoPersonality::CALL_WEIGHT_THIS_ROUND], mood, 0.001);
    }
    int16_t omahaHiLoCallDownChance() const { return omahaHiLo[OmahaHiLoPersonality::CALL_DOWN_CHANCE]; }
    int16_t omahaHiLoPotOddsNoise() const {
        return moodSpread(omahaHiLo[OmahaHiLoPersonality::POT_ODDS_NOISE], mood);
    }
    int16_t omahaHiLoContinueChance(int16_t grade) const {
        // An unexpected grade such as 0 or 4 reads the grade 3 chance instead of a neighbouring
        // field.
        return moodContinue(omahaHiLo[gradeSlot(OmahaHiLoPersonality::CONTINUE_CHANCE_3, grade)], mood);
    }
    int16_t omahaHiLoStepDownChance() const { return omahaHiLo[OmahaHiLoPersonality::STEP_DOWN_CHANCE]; }
    int16_t omahaHiLoFallBackChance() const { return omahaHiLo[OmahaHiLoPersonality::FALL_BACK_CHANCE]; }
    int16_t omahaHiLoPassivityFactor() const {
        return moodHalve(omahaHiLo[OmahaHiLoPersonality::PASSIVITY_FACTOR], mood);
    }
    int16_t omahaHiLoRaisePenalty() const {
        return moodTightDouble(omahaHiLo[OmahaHiLoPersonality::RAISE_PENALTY], mood);
    }
    int16_t omahaHiLoBluffSpread() const {
        return moodTightHalf(omahaHiLo[OmahaHiLoPersonality::BLUFF_SPREAD], mood);
    }
    int16_t omahaHiLoPreflopValue1() const { return omahaHiLo[OmahaHiLoPersonality::PREFLOP_VALUE_1]; }
    int16_t omahaHiLoPreflopValue2() const { return omahaHiLo[OmahaHiLoPersonality::PREFLOP_VALUE_2]; }
    int16_t omahaHiLoPreflopValue3() const { return omahaHiLo[OmahaHiLoPersonality::PREFLOP_VALUE_3]; }
    int16_t omahaHiLoPreflopValue4() const { return omahaHiLo[OmahaHiLoPersonality::PREFLOP_VALUE_4]; }
    // A fifth preflop value has no counterpart in plain Omaha, whose accessors stop at four.
    int16_t omahaHiLoPreflopValue5() const { return omahaHiLo[OmahaHiLoPersonality::PREFLOP_VALUE_5]; }
    int16_t omahaHiLoEstimateValue1() const { return omahaHiLo[OmahaHiLoPersonality::ESTIMATE_VALUE_1]; }
    int16_t omahaHiLoEstimateValue2() const { return omahaHiLo[OmahaHiLoPersonality::ESTIMATE_VALUE_2]; }
    int16_t omahaHiLoEstimateValue3() const { return omahaHiLo[OmahaHiLoPersonality::ESTIMATE_VALUE_3]; }

    // SevenStudPersonality
    double sevenStudUncalledLimit() const {
        // Seven-card stud has no looseness accessor, so code that handles several families can't
        // count on the same names in each group.
        return moodPercent(sevenStud[SevenStudPersonality::UNCALLED_LIMIT]);
    }
    double sevenStudRaiseWeightEarlier() const {
        // Stud passes the Hold'em factor of 0.01, for earlier rounds and the current one alike.
        return moodChance(sevenStud[SevenStudPersonality::RAISE_WEIGHT_EARLIER], mood, 0.01);
    }
    double sevenStudCallWeightEarlier() const {
        return moodChance(sevenStud[SevenStudPersonality::CALL_WEIGHT_EARLIER], mood, 0.01);
    }
    double sevenStudRaiseWeightThisRound() const {
        return moodChance(sevenStud[SevenStudPersonality::RAISE_WEIGHT_THIS_ROUND], mood, 0.01);
    }
    double sevenStudCallWeightThisRound() const {
        return moodChance(sevenStud[SevenStudPersonality::CALL_WEIGHT_THIS_ROUND], mood, 0.01);
    }
    int16_t sevenStudCallDownChance() const { return sevenStud[SevenStudPersonality::CALL_DOWN_CHANCE]; }
    int16_t sevenStudIntentThreshold(int16_t grade) const {
        // The tuning arguments equal those of Hold'em, so with equal constants the two families
        // give equal thresholds in a given mood.
        return moodThreshold(sevenStud[gradeSlot(SevenStudPersonality::INTENT_THRESHOLD_3, grade)], mood, 15,
                             5, 10);
    }
    int16_t sevenStudThresholdNoise() const { return sevenStud[SevenStudPersonality::THRESHOLD_NOISE]; }
    int16_t sevenStudPotOddsNoise() const {
        return moodSpread(sevenStud[SevenStudPersonality::POT_ODDS_NOISE], mood);
    }
    int16_t sevenStudContinueChance(int16_t grade) const {
        return moodContinue(sevenStud[gradeSlot(SevenStudPersonality::CONTINUE_CHANCE_3, grade)], mood);
    }
    int16_t sevenStudStepDownChance() const { return sevenStud[SevenStudPersonality::STEP_DOWN_CHANCE]; }
    int16_t sevenStudFallBackChance() const { return sevenStud[SevenStudPersonality::FALL_BACK_CHANCE]; }
    int16_t sevenStudPassivityFactor() const {
        return moodHalve(sevenStud[SevenStudPersonality::PASSIVITY_FACTOR], mood);
    }
    int16_t sevenStudRaisePenalty() const {
        return moodTightDouble(sevenStud[SevenStudPersonality::RAISE_PENALTY], mood);
    }
    int16_t sevenStudBluffSpread() const {
        return moodTightHalf(sevenStud[SevenStudPersonality::BLUFF_SPREAD], mood);
    }
    int16_t sevenStudThirdStreetDivisor() const {
        // Uses the same helper as the pot-odds noise, so a change to moodSpread moves this divisor
        // along with the noise.
        return moodSpread(sevenStud[SevenStudPersonality::THIRD_STREET_DIVISOR], mood);
    }

    // SevenStudSplitPersonality
    double sevenStudSplitUncalledLimit() const {
        // The split game repeats the seven-card stud accessors one for one over its own set. A
        // rule changed in one group isn't carried over to the other.
        return moodPercent(sevenStudSplit[SevenStudSplitPersonality::UNCALLED_LIMIT]);
    }
    double sevenStudSplitRaiseWeightEarlier() const {
        return moodChance(sevenStudSplit[SevenStudSplitPersonality::RAISE_WEIGHT_EARLIER], mood, 0.01);
    }
    double sevenStudSplitCallWeightEarlier() const {
        return moodChance(sevenStudSplit[SevenStudSplitPersonality::CALL_WEIGHT_EARLIER], mood, 0.01);
    }
    double sevenStudSplitRaiseWeightThisRound() const {
        return moodChance(sevenStudSplit[SevenStudSplitPersonality::RAISE_WEIGHT_THIS_ROUND], mood, 0.01);
    }
    double sevenStudSplitCallWeightThisRound() const {
        return moodChance(sevenStudSplit[SevenStudSplitPersonality::CALL_WEIGHT_THIS_ROUND], mood, 0.01);
    }
    int16_t sevenStudSplitCallDownChance() const {
        return sevenStudSplit[SevenStudSplitPersonality::CALL_DOWN_CHANCE];
    }
    int16_t sevenStudSplitIntentThreshold(int16_t grade) const {
        // The index has to come from the split game's own class. A set is indexed by a plain
        // int16_t, so another family's constant would be accepted and could read a different slot.
        return moodThreshold(sevenStudSplit[gradeSlot(SevenStudSplitPersonality::INTENT_THRESHOLD_3, grade)],
                             mood, 15, 5, 10);
    }
    int16_t sevenStudSplitThresholdNoise() const {
        return sevenStudSplit[SevenStudSplitPersonality::THRESHOLD_NOISE];
    }
    int16_t sevenStudSplitPotOddsNoise() const {
        return moodSpread(sevenStudSplit[SevenStudSplitPersonality::POT_ODDS_NOISE], mood);
    }
    int16_t sevenStudSplitContinueChance(int16_t grade) const {
        return moodContinue(sevenStudSplit[gradeSlot(SevenStudSplitPersonality::CONTINUE_CHANCE_3, grade)],
                            mood);
    }
    int16_t sevenStudSplitStepDownChance() const {
        return sevenStudSplit[SevenStudSplitPersonality::STEP_DOWN_CHANCE];
    }
    int16_t sevenStudSplitFallBackChance() const {
        return sevenStudSplit[SevenStudSplitPersonality::FALL_BACK_CHANCE];
    }
    int16_t sevenStudSplitPassivityFactor() const {
        // Returns an int16_t computed on each call; the stored factor itself isn't altered, so
        // repeated reads don't compound the mood.
        return moodHalve(sevenStudSplit[SevenStudSplitPersonality::PASSIVITY_FACTOR], mood);
    }
    int16_t sevenStudSplitRaisePenalty() const {
        return moodTightDouble(sevenStudSplit[SevenStudSplitPersonality::RAISE_PENALTY], mood);
    }
    int16_t sevenStudSplitBluffSpread() const {
        return moodTightHalf(sevenStudSplit[SevenStudSplitPersonality::BLUFF_SPREAD], mood);
    }
    int16_t sevenStudSplitThirdStreetDivisor() const {
        return moodSpread(sevenStudSplit[SevenStudSplitPersonality::THIRD_STREET_DIVISOR], mood);
    }

    // FiveStudPersonality
    double fiveStudUncalledLimit() const {
        // Five Card Stud offers the same list of accessors as the two seven-card games, the
        // third-street divisor included, over a set of its own.
        return moodPercent(fiveStud[FiveStudPersonality::UNCALLED_LIMIT]);
    }
    double fiveStudRaiseWeightEarlier() const {
        // Nothing is remembered from the earlier rounds: the mood stored now applies, so the same
        // past raise weighs differently if the mood has changed.
        return moodChance(fiveStud[FiveStudPersonality::RAISE_WEIGHT_EARLIER], mood, 0.01);
    }
    double fiveStudCallWeightEarlier() const {
        return moodChance(fiveStud[FiveStudPersonality::CALL_WEIGHT_EARLIER], mood, 0.01);
    }
    double fiveStudRaiseWeightThisRound() const {
        return moodChance(fiveStud[FiveStudPersonality::RAISE_WEIGHT_THIS_ROUND], mood, 0.01);
    }
    double fiveStudCallWeightThisRound() const {
        return moodChance(fiveStud[FiveStudPersonality::CALL_WEIGHT_THIS_ROUND], mood, 0.01);
    }
    int16_t fiveStudCallDownChance() const { return fiveStud[FiveStudPersonality::CALL_DOWN_CHANCE]; }
    int16_t fiveStudIntentThreshold(int16_t grade) const {
        return moodThreshold(fiveStud[gradeSlot(FiveStudPersonality::INTENT_THRESHOLD_3, grade)], mood, 15, 5,
                             10);
    }
    int16_t fiveStudThresholdNoise() const { return fiveStud[FiveStudPersonality::THRESHOLD_NOISE]; }
    int16_t fiveStudPotOddsNoise() const {
        return moodSpread(fiveStud[FiveStudPersonality::POT_ODDS_NOISE], mood);
    }
    int16_t fiveStudContinueChance(int16_t grade) const {
        return moodContinue(fiveStud[gradeSlot(FiveStudPersonality::CONTINUE_CHANCE_3, grade)], mood);
    }
    int16_t fiveStudStepDownChance() const { return fiveStud[FiveStudPersonality::STEP_DOWN_CHANCE]; }
    int16_t fiveStudFallBackChance() const { return fiveStud[FiveStudPersonality::FALL_BACK_CHANCE]; }
    int16_t fiveStudPassivityFactor() const {
        return moodHalve(fiveStud[FiveStudPersonality::PASSIVITY_FACTOR], mood);
    }
    int16_t fiveStudRaisePenalty() const {
        return moodTightDouble(fiveStud[FiveStudPersonality::RAISE_PENALTY], mood);
    }
    int16_t fiveStudBluffSpread() const {
        return moodTightHalf(fiveStud[FiveStudPersonality::BLUFF_SPREAD], mood);
    }
    int16_t fiveStudThirdStreetDivisor() const {
        return moodSpread(fiveStud[FiveStudPersonality::THIRD_STREET_DIVISOR], mood);
    }

    // DrawPersonality
    // DrawClass 0..31; 0 outside.
    int16_t drawClassChance(int16_t drawClass) const;
    // Draw passes the Hold'em arguments 5, 3 and 6, not the 10, 10 and 20 of the Omaha families.
    int16_t drawLooseness() const { return moodLevel(draw[DrawPersonality::LOOSENESS], mood, 5, 3, 6); }
    double drawUncalledLimit() const { return moodPercent(draw[DrawPersonality::UNCALLED_LIMIT]); }
    // The numbered weights follow the field order of the other families: 1 and 2 read the earlier
    // raise and call, 3 and 4 the raise and call of this round.
    double drawEstimateWeight1() const {
        return moodChance(draw[DrawPersonality::RAISE_WEIGHT_EARLIER], mood, 0.01);
    }
    double drawEstimateWeight2() const {
        return moodChance(draw[DrawPersonality::CALL_WEIGHT_EARLIER], mood, 0.01);
    }
    double drawEstimateWeight3() const {
        return moodChance(draw[DrawPersonality::RAISE_WEIGHT_THIS_ROUND], mood, 0.01);
    }
    double drawEstimateWeight4() const {
        return moodChance(draw[DrawPersonality::CALL_WEIGHT_THIS_ROUND], mood, 0.01);
    }
    // From here the number runs five ahead of the field's suffix: weight 5 reads
    // DRAWN_CARDS_WEIGHT_0 and weight 8 reads DRAWN_CARDS_WEIGHT_3.
    double drawEstimateWeight5() const {
        return moodChance(draw[DrawPersonality::DRAWN_CARDS_WEIGHT_0], mood, 0.01);
    }
    double drawEstimateWeight6() const {
        return moodChance(draw[DrawPersonality::DRAWN_CARDS_WEIGHT_1], mood, 0.01);
    }
    double drawEstimateWeight7() const {
        return moodChance(draw[DrawPersonality::DRAWN_CARDS_WEIGHT_2], mood, 0.01);
    }
    double drawEstimateWeight8() const {
        return moodChance(draw[DrawPersonality::DRAWN_CARDS_WEIGHT_3], mood, 0.01);
    }
    int16_t drawCallDownChance() const { return draw[DrawPersonality::CALL_DOWN_CHANCE]; }
    int16_t drawIntentThreshold(int16_t grade) const {
        return moodThreshold(draw[gradeSlot(DrawPersonality::INTENT_THRESHOLD_3, grade)], mood, 15, 5, 10);
    }
    int16_t drawThresholdNoise() const { return draw[DrawPersonality::THRESHOLD_NOISE]; }
    int16_t drawPotOddsNoise() const { return moodSpread(draw[DrawPersonality::POT_ODDS_NOISE], mood); }
    int16_t drawContinueChance(int16_t grade) const {
        return moodContinue(draw[gradeSlot(DrawPersonality::CONTINUE_CHANCE_3, grade)], mood);
    }
    int16_t drawStepDownChance() const { return draw[DrawPersonality::STEP_DOWN_CHANCE]; }
    int16_t drawFallBackChance() const { return draw[DrawPersonality::FALL_BACK_CHANCE]; }
    int16_t drawPassivityFactor() const { return moodHalve(draw[DrawPersonality::PASSIVITY_FACTOR], mood); }
    int16_t drawRaisePenalty() const { return moodTightDouble(draw[DrawPersonality::RAISE_PENALTY], mood); }
    int16_t drawBluffSpread() const { return moodTightHalf(draw[DrawPersonality::BLUFF_SPREAD], mood); }
    // Raw, while the open chance below follows the mood.
    int16_t drawDeceptionLevel() const { return draw[DrawPersonality::DECEPTION_LEVEL]; }
    // Goes through moodLevel like the looseness, but with ten times the arguments: 50, 30 and 60
    // against 5, 3 and 6.
    int16_t drawOpenChance() const { return moodLevel(draw[DrawPersonality::OPEN_CHANCE], mood, 50, 30, 60); }

    // LowballPersonality
    // LowballClass 0..68; 0 outside.
    int16_t lowballClassChance(int16_t lowballClass) const;
    int16_t lowballLooseness() const {
        return moodLevel(lowball[LowballPersonality::LOOSENESS], mood, 5, 3, 6);
    }
    double lowballUncalledLimit() const { return moodPercent(lowball[LowballPersonality::UNCALLED_LIMIT]); }
    // 0.01 * 0.875 is 0.00875, an eighth below the factor Draw uses. The seven Lowball weights
    // each spell it out, so a change has to be made in all of them to keep their proportions.
    double lowballEstimateWeight1() const {
        return moodChance(lowball[LowballPersonality::RAISE_WEIGHT_EARLIER], mood, 0.01 * 0.875);
    }
    double lowballEstimateWeight2() const {
        return moodChance(lowball[LowballPersonality::CALL_WEIGHT_EARLIER], mood, 0.01 * 0.875);
    }
    double lowballEstimateWeight3() const {
        return moodChance(lowball[LowballPersonality::RAISE_WEIGHT_THIS_ROUND], mood, 0.01 * 0.875);
    }
    double lowballEstimateWeight4() const {
        return moodChance(lowball[LowballPersonality::CALL_WEIGHT_THIS_ROUND], mood, 0.01 * 0.875);
    }
    // Lowball reads drawn-card fields 0 to 2, so its weights end at 7 where those of Draw end at
    // 8.
    double lowballEstimateWeight5() const {
        return moodChance(lowball[LowballPersonality::DRAWN_CARDS_WEIGHT_0], mood, 0.01 * 0.875);
    }
    double lowballEstimateWeight6() const {
        return moodChance(lowball[LowballPersonality::DRAWN_CARDS_WEIGHT_1], mood, 0.01 * 0.875);
    }
    double lowballEstimateWeight7() const {
        return moodChance(lowball[LowballPersonality::DRAWN_CARDS_WEIGHT_2], mood, 0.01 * 0.875);
    }
    int16_t lowballCallDownChance() const { return lowball[LowballPersonality::CALL_DOWN_CHANCE]; }
    int16_t lowballIntentThreshold(int16_t grade) const {
        return moodThreshold(lowball[gradeSlot(LowballPersonality::INTENT_THRESHOLD_3, grade)], mood, 15, 5,
                             10);
    }
    int16_t lowballThresholdNoise() const { return lowball[LowballPersonality::THRESHOLD_NOISE]; }
    int16_t lowballPotOddsNoise() const {
        return moodSpread(lowball[LowballPersonality::POT_ODDS_NOISE], mood);
    }
    int16_t lowballContinueChance(int16_t grade) const {
        return moodContinue(lowball[gradeSlot(LowballPersonality::CONTINUE_CHANCE_3, grade)], mood);
    }
    int16_t lowballStepDownChance() const { return lowball[LowballPersonality::STEP_DOWN_CHANCE]; }
    int16_t lowballFallBackChance() const { return lowball[LowballPersonality::FALL_BACK_CHANCE]; }
    int16_t lowballPassivityFactor() const {
        return moodHalve(lowball[LowballPersonality::PASSIVITY_FACTOR], mood);
    }
    int16_t lowballRaisePenalty() const {
        return moodTightDouble(lowball[LowballPersonality::RAISE_PENALTY], mood);
    }
    int16_t lowballBluffSpread() const {
        // Halves the stored spread in whole numbers first and applies the mood to the result: 35
        // goes in as 17. The cast is needed because the division yields an int. Draw passes its
        // spread undivided, so a constant copied between the two games changes its effect.
        return moodTightHalf(static_cast<int16_t>(lowball[LowballPersonality::BLUFF_SPREAD] / 2), mood);
    }

    // CincinnatiPersonality
    int16_t cincinnatiLooseness() const {
        return moodLevel(cincinnati[CincinnatiPersonality::LOOSENESS], mood, 5, 3, 6);
    }
    double cincinnatiUncalledLimit() const {
        return moodPercent(cincinnati[CincinnatiPersonality::UNCALLED_LIMIT]);
    }
    double cincinnatiRaiseWeightEarlier() const {
        return moodChance(cincinnati[CincinnatiPersonality::RAISE_WEIGHT_EARLIER], mood, 0.01);
    }
    double cincinnatiCallWeightEarlier() const {
        return moodChance(cincinnati[CincinnatiPersonality::CALL_WEIGHT_EARLIER], mood, 0.01);
    }
    double cincinnatiRaiseWeightThisRound() const {
        // Past and current rounds share the factor 0.01 here too, as in Hold'em and the stud
        // games.
        return moodChance(cincinnati[CincinnatiPersonality::RAISE_WEIGHT_THIS_ROUND], mood, 0.01);
    }
    double cincinnatiCallWeightThisRound() const {
        return moodChance(cincinnati[CincinnatiPersonality::CALL_WEIGHT_THIS_ROUND], mood, 0.01);
    }
    int16_t cincinnatiCallDownChance() const { return cincinnati[CincinnatiPersonality::CALL_DOWN_CHANCE]; }
    int16_t cincinnatiIntentThreshold(int16_t grade) const {
        return moodThreshold(cincinnati[gradeSlot(CincinnatiPersonality::INTENT_THRESHOLD_3, grade)], mood,
                             15, 5, 10);
    }
    int16_t cincinnatiThresholdNoise() const { return cincinnati[CincinnatiPersonality::THRESHOLD_NOISE]; }
    int16_t cincinnatiPotOddsNoise() const {
        return moodSpread(cincinnati[CincinnatiPersonality::POT_ODDS_NOISE], mood);
    }
    int16_t cincinnatiContinueChance(int16_t grade) const {
        return moodContinue(cincinnati[gradeSlot(CincinnatiPersonality::CONTINUE_CHANCE_3, grade)], mood);
    }
    int16_t cincinnatiStepDownChance() const { return cincinnati[CincinnatiPersonality::STEP_DOWN_CHANCE]; }
    int16_t cincinnatiFallBackChance() const { return cincinnati[CincinnatiPersonality::FALL_BACK_CHANCE]; }
    int16_t cincinnatiPassivityFactor() const {
        return moodHalve(cincinnati[CincinnatiPersonality::PASSIVITY_FACTOR], mood);
    }
    int16_t cincinnatiRaisePenalty() const {
        return moodTightDouble(cincinnati[CincinnatiPersonality::RAISE_PENALTY], mood);
    }
    int16_t cincinnatiBluffSpread() const {
        return moodTightHalf(cincinnati[CincinnatiPersonality::BLUFF_SPREAD], mood);
    }
    int16_t cincinnatiDrawBonusScale() const {
        // Hold'em reads its draw bonus scale through moodPercent as a double that ignores the
        // mood. Here it is a whole number that moodShift adjusts with 20, 15 and 30, so the two
        // results can't be swapped in shared code.
        return moodShift(cincinnati[CincinnatiPersonality::DRAW_BONUS_SCALE], mood, 20, 15, 30);
    }

    // CrissCrossPersonality
    int16_t crissCrossLooseness() const {
        // Criss Cross repeats the Cincinnati accessors with the same arguments over its own set,
        // and adds the declare-both level at the end.
        return moodLevel(crissCross[CrissCrossPersonality::LOOSENESS], mood, 5, 3, 6);
    }
    double crissCrossUncalledLimit() const {
        return moodPercent(crissCross[CrissCrossPersonality::UNCALLED_LIMIT]);
    }
    double crissCrossRaiseWeightEarlier() const {
        return moodChance(crissCross[CrissCrossPersonality::RAISE_WEIGHT_EARLIER], mood, 0.01);
    }
    double crissCrossCallWeightEarlier() const {
        return moodChance(crissCross[CrissCrossPersonality::CALL_WEIGHT_EARLIER], mood, 0.01);
    }
    double crissCrossRaiseWeightThisRound() const {
        return moodChance(crissCross[CrissCrossPersonality::RAISE_WEIGHT_THIS_ROUND], mood, 0.01);
    }
    double crissCrossCallWeightThisRound() const {
        return moodChance(crissCross[CrissCrossPersonality::CALL_WEIGHT_THIS_ROUND], mood, 0.01);
    }
    int16_t crissCrossCallDownChance() const { return crissCross[CrissCrossPersonality::CALL_DOWN_CHANCE]; }
    int16_t crissCrossIntentThreshold(int16_t grade) const {
        return moodThreshold(crissCross[gradeSlot(CrissCrossPersonality::INTENT_THRESHOLD_3, grade)], mood,
                             15, 5, 10);
    }
    int16_t crissCrossThresholdNoise() const { return crissCross[CrissCrossPersonality::THRESHOLD_NOISE]; }
    int16_t crissCrossPotOddsNoise() const {
        return moodSpread(crissCross[CrissCrossPersonality::POT_ODDS_NOISE], mood);
    }
    int16_t crissCrossContinueChance(int16_t grade) const {
        return moodContinue(crissCross[gradeSlot(CrissCrossPersonality::CONTINUE_CHANCE_3, grade)], mood);
    }
    int16_t crissCrossStepDownChance() const { return crissCross[CrissCrossPersonality::STEP_DOWN_CHANCE]; }
    int16_t crissCrossFallBackChance() const { return crissCross[CrissCrossPersonality::FALL_BACK_CHANCE]; }
    int16_t crissCrossPassivityFactor() const {
        return moodHalve(crissCross[CrissCrossPersonality::PASSIVITY_FACTOR], mood);
    }
    int16_t crissCrossRaisePenalty() const {
        return moodTightDouble(crissCross[CrissCrossPersonality::RAISE_PENALTY], mood);
    }
    int16_t crissCrossBluffSpread() const {
        return moodTightHalf(crissCross[CrissCrossPersonality::BLUFF_SPREAD], mood);
    }
    int16_t crissCrossDrawBonusScale() const {
        return moodShift(crissCross[CrissCrossPersonality::DRAW_BONUS_SCALE], mood, 20, 15, 30);
    }
    int16_t crissCrossDeclareBothLevel() const {
        // The second and third arguments, 5 and 15, are smaller than the 15 and 30 passed for the
        // draw bonus scale; the first is 20 in both.
        return moodShift(crissCross[CrissCrossPersonality::DECLARE_BOTH_LEVEL], mood, 20, 5, 15);
    }

    // Observations of the other seats (observed seat 0..7, n = players dealt in 2..8).
    void countHoldemHandDealt(int16_t seat, int16_t n) {
        // The recorders fix the family and leave range checks to the observation block, which
        // ignores a bad seat or size. One call at n = 5 raises the counters for 5, 4 and 6
        // players.
        observations.countHandDealt(OBSERVED_HOLDEM, seat, n);
    }
    // A flop counted here should belong to a hand also counted as dealt at the same size: loading
    // a saved block cuts flop and win counts down to the dealt count.
    void countHoldemSawFlop(int16_t seat, int16_t n) { observations.countSawFlop(OBSERVED_HOLDEM, seat, n); }
    void countHoldemUncalledWin(int16_t seat, int16_t n) {
        observations.countUncalledWin(OBSERVED_HOLDEM, seat, n);
    }
    void countHoldemShowdown(int16_t seat, int16_t startClass, int16_t n) {
        // The order changes on the way: this method takes the class before the size, countShowdown
        // the size before the class. Both are int16_t, so a mix-up compiles without complaint and
        // counts at the wrong size.
        observations.countShowdown(OBSERVED_HOLDEM, seat, n, startClass);
    }
    void countOmahaHandDealt(int16_t seat, int16_t n) {
        observations.countHandDealt(OBSERVED_OMAHA, seat, n);
    }
    void countOmahaSawFlop(int16_t seat, int16_t n) { observations.countSawFlop(OBSERVED_OMAHA, seat, n); }
    void countOmahaUncalledWin(int16_t seat, int16_t n) {
        observations.countUncalledWin(OBSERVED_OMAHA, seat, n);
    }
    // The class is left at its default of 0, so no class counter moves; Omaha has no table for
    // them.
    void countOmahaShowdown(int16_t seat, int16_t n) { observations.countShowdown(OBSERVED_OMAHA, seat, n); }
    void countOmahaHiLoHandDealt(int16_t seat, int16_t n) {
        observations.countHandDealt(OBSERVED_OMAHA_HI_LO, seat, n);
    }
    void countOmahaHiLoSawFlop(int16_t seat, int16_t n) {
        observations.countSawFlop(OBSERVED_OMAHA_HI_LO, seat, n);
    }
    void countOmahaHiLoUncalledWin(int16_t seat, int16_t n) {
        observations.countUncalledWin(OBSERVED_OMAHA_HI_LO, seat, n);
    }
    void countOmahaHiLoShowdown(int16_t seat, int16_t n) {
        observations.countShowdown(OBSERVED_OMAHA_HI_LO, seat, n);
    }
    void countSevenStudHandDealt(int16_t seat, int16_t n) {
        // Seven-card stud has no flop table, so it records dealt hands, uncalled wins and
        // showdowns.
        observations.countHandDealt(OBSERVED_SEVEN_STUD, seat, n);
    }
    void countSevenStudUncalledWin(int16_t seat, int16_t n) {
        observations.countUncalledWin(OBSERVED_SEVEN_STUD, seat, n);
    }
    void countSevenStudShowdown(int16_t seat, int16_t n) {
        // Recording a showdown can also lower counters: the one that brings a size to 80 halves
        // the dealt and win counts there too.
        observations.countShowdown(OBSERVED_SEVEN_STUD, seat, n);
    }
    void countSevenStudSplitHandDealt(int16_t seat, int16_t n) {
        // Split-pot hands have tables of their own, so they leave the plain seven-card estimates
        // unchanged.
        observations.countHandDealt(OBSERVED_SEVEN_STUD_SPLIT, seat, n);
    }
    void countSevenStudSplitUncalledWin(int16_t seat, int16_t n) {
        observations.countUncalledWin(OBSERVED_SEVEN_STUD_SPLIT, seat, n);
    }
    void countSevenStudSplitShowdown(int16_t seat, int16_t n) {
        observations.countShowdown(OBSERVED_SEVEN_STUD_SPLIT, seat, n);
    }
    void countFiveStudHandDealt(int16_t seat, int16_t n) {
        observations.countHandDealt(OBSERVED_FIVE_STUD, seat, n);
    }
    void countFiveStudUncalledWin(int16_t seat, int16_t n) {
        observations.countUncalledWin(OBSERVED_FIVE_STUD, seat, n);
    }
    void countFiveStudShowdown(int16_t seat, int16_t n) {
        observations.countShowdown(OBSERVED_FIVE_STUD, seat, n);
    }
    void countDrawHandDealt(int16_t seat, int16_t n) { observations.countHandDealt(OBSERVED_DRAW, seat, n); }
    void countDrawUncalledWin(int16_t seat, int16_t n) {
        observations.countUncalledWin(OBSERVED_DRAW, seat, n);
    }
    void countDrawShowdown(int16_t seat, int16_t n) { observations.countShowdown(OBSERVED_DRAW, seat, n); }
    void countCincinnatiHandDealt(int16_t seat, int16_t n) {
        observations.countHandDealt(OBSERVED_CINCINNATI, seat, n);
    }
    void countCincinnatiUncalledWin(int16_t seat, int16_t n) {
        // An uncalled win raises no other counter; the hand's deal has to be recorded by its own
        // call, or the rate comes out too high.
        observations.countUncalledWin(OBSERVED_CINCINNATI, seat, n);
    }
    void countCincinnatiShowdown(int16_t seat, int16_t n) {
        observations.countShowdown(OBSERVED_CINCINNATI, seat, n);
    }
    void countCrissCrossHandDealt(int16_t seat, int16_t n) {
        observations.countHandDealt(OBSERVED_CRISS_CROSS, seat, n);
    }
    void countCrissCrossUncalledWin(int16_t seat, int16_t n) {
        observations.countUncalledWin(OBSERVED_CRISS_CROSS, seat, n);
    }
    void countCrissCrossShowdown(int16_t seat, int16_t n) {
        observations.countShowdown(OBSERVED_CRISS_CROSS, seat, n);
    }

    // An opponent's rate of uncalled wins, with this seat's own prior of the family (no mood).
    double estimateHoldemUncalledRate(int16_t seat, int16_t n) const {
        // Four arguments select the template below, which takes the prior and its weight from the
        // set passed in. Family and set have to name the same game: a mismatch would compile and
        // blend one game's counts with another's prior.
        return uncalledRate(OBSERVED_HOLDEM, holdem, seat, n);
    }
    double estimateOmahaUncalledRate(int16_t seat, int16_t n) const {
        // In style 1 the Omaha prior is 30 and its weight 12. At six players the estimate starts
        // at 0.05 and resists new evidence like 12 hands, or 6 in a tournament.
        return uncalledRate(OBSERVED_OMAHA, omaha, seat, n);
    }
    double estimateOmahaHiLoUncalledRate(int16_t seat, int16_t n) const {
        return uncalledRate(OBSERVED_OMAHA_HI_LO, omahaHiLo, seat, n);
    }
    double estimateSevenStudUncalledRate(int16_t seat, int16_t n) const {
        return uncalledRate(OBSERVED_SEVEN_STUD, sevenStud, seat, n);
    }
    double estimateSevenStudSplitUncalledRate(int16_t seat, int16_t n) const {
        return uncalledRate(OBSERVED_SEVEN_STUD_SPLIT, sevenStudSplit, seat, n);
    }
    double estimateFiveStudUncalledRate(int16_t seat, int16_t n) const {
        return uncalledRate(OBSERVED_FIVE_STUD, fiveStud, seat, n);
    }
    double estimateDrawUncalledRate(int16_t seat, int16_t n) const {
        // An opponent with no dealt hands gets the prior, so the result is usable from the first
        // hand. A size outside 2..8 gives 0.
        return uncalledRate(OBSERVED_DRAW, draw, seat, n);
    }
    double estimateLowballUncalledRate(int16_t seat, int16_t n) const {
        return uncalledRate(OBSERVED_LOWBALL, lowball, seat, n);
    }
    double estimateCincinnatiUncalledRate(int16_t seat, int16_t n) const {
        return uncalledRate(OBSERVED_CINCINNATI, cincinnati, seat, n);
    }
    double estimateCrissCrossUncalledRate(int16_t seat, int16_t n) const {
        return uncalledRate(OBSERVED_CRISS_CROSS, crissCross, seat, n);
    }
    // The chance that the Texas Hold'em opponent at seat plays a hand of startClass 1..6.
    double estimateHoldemStartClass(int16_t seat, int16_t startClass, int16_t n) const;

    // Zeroes the seat's rows in one family and leaves the other families' counts alone. A seat
    // outside 0..7 changes nothing.
    void clearHoldemObservations(int16_t seat) { observations.clear(OBSERVED_HOLDEM, seat); }
    void clearOmahaObservations(int16_t seat) { observations.clear(OBSERVED_OMAHA, seat); }
    void clearOmahaHiLoObservations(int16_t seat) { observations.clear(OBSERVED_OMAHA_HI_LO, seat); }
    void clearSevenStudObservations(int16_t seat) { observations.clear(OBSERVED_SEVEN_STUD, seat); }
    void clearSevenStudSplitObservations(int16_t seat) {
        observations.clear(OBSERVED_SEVEN_STUD_SPLIT, seat);
    }
    void clearFiveStudObservations(int16_t seat) { observations.clear(OBSERVED_FIVE_STUD, seat); }
    void clearDrawObservations(int16_t seat) { observations.clear(OBSERVED_DRAW, seat); }
    void clearLowballObservations(int16_t seat) { observations.clear(OBSERVED_LOWBALL, seat); }
    void clearCincinnatiObservations(int16_t seat) { observations.clear(OBSERVED_CINCINNATI, seat); }
    void clearCrissCrossObservations(int16_t seat) { observations.clear(OBSERVED_CRISS_CROSS, seat); }
    // Forgets seat in every table, the reserved ones too: what emptying a seat asks of each block.
    void clearObservationsAbout(int16_t seat) { observations.clearAllAbout(seat); }
    // Changes this seat's own notes and no one else's. When two players trade places, each
    // observing seat has to make the swap in its own block, or its counts stay with the wrong
    // player.
    void swapObservedSeats(int16_t seatA, int16_t seatB) { observations.swapSeats(seatA, seatB); }
    // Returns the block itself, not a copy, so loading or clearing through the reference changes
    // this seat's memory at once.
    OpponentObservations& observationBlock() { return observations; }
    const OpponentObservations& observationBlock() const { return observations; }

    // The sets as loaded, read raw by the estimates and the tests.
    BetAmountPersonality betAmount;
    // Reading a set directly bypasses the mood: holdem[HoldemPersonality::LOOSENESS] is the loaded
    // constant, while holdemLooseness() adjusts it.
    HoldemPersonality holdem;
    OmahaPersonality omaha;
    OmahaHiLoPersonality omahaHiLo;
    SevenStudPersonality sevenStud;
    SevenStudSplitPersonality sevenStudSplit;
    DrawPersonality draw;
    LowballPersonality lowball;
    FiveStudPersonality fiveStud;
    CincinnatiPersonality cincinnati;
    CrissCrossPersonality crissCross;

private:
    int32_t personality = 1;
    // This value is replaced during construction, since personality number 1 maps to style 2.
    int16_t style = 1;
    // Stored, not worked out on each read, so the decisions of a hand share one mood.
    int16_t mood = MOOD_PLAIN;
    // Until setBetStyle is called, chooseBet passes this starting value on as it is.
    int16_t betStyle = BET_STYLE_NONE;
    // Untouched by applyPersonality, so a seat given a new personality keeps its counts and weighs
    // them with the new constants.
    OpponentObservations observations;

    // Adds the tournament flag at the time of the estimate, so the same counts can give a
    // different rate once a tournament starts.
    double uncalledRate(ObservedFamily family, int16_t seat, int16_t n, int16_t prior, int16_t weight) const;
    // Every family's estimate reads the prior and its weight raw from this seat's own set.
    template <typename Set>
    double uncalledRate(ObservedFamily family, const Set& set, int16_t seat, int16_t n) const {
        // Five arguments pick the plain overload above, so the template doesn't call itself. A set
        // type without both constants fails to compile here.
        return uncalledRate(family, seat, n, set[Set::UNCALLED_PRIOR], set[Set::UNCALLED_WEIGHT]);
    }
};
