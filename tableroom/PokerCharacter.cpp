/*
 * Loads a seat's figure from the character archive, places its two views for a pose and filters
 * requests for reaction clips. Construction runs in a fixed order, record, anchor, pose, because
 * the pose reads the record's pictures and offsets and the anchor's position. A clip request goes
 * from reactClip through triggerReaction, which either plays it or leaves the asking script a
 * timed wait.
 */
#include "tableroom/PokerCharacter.h"

#include "engine/RandomPool.h"
#include "engine/Resource.h"
#include "engine/ResourceLibrary.h"
#include "engine/Trace.h"
#include "table/Player.h"
#include "tableroom/CharacterRecord.h"
#include "tableroom/CharacterView.h"

namespace {

// The pause that stands in for a reaction left out, per step of CardSpeed.
constexpr int32_t SKIPPED_REACTION_TICKS = 20;
constexpr int32_t BET_CLIP = 6;
constexpr int32_t OTHER_BET_CLIP = 7;

} // namespace

PokerCharacter::PokerCharacter(int32_t seat, int32_t characterId, CasinoServices& casino)
    : CharacterBase(seat, characterId, casino) {
    if (!loadRecord())
        return;
    setAnchor(seat);
    setPose(seat);
}

bool PokerCharacter::loadRecord() {
    if (!library)
        return false;
    Resource* resource = library->get(RESOURCE_CHARACTER, characterResourceId(characterId));
    if (!resource)
        return false;
    // Read into a local copy, so a failed read leaves the member record unchanged.
    CharacterRecord read;
    const bool found = read.read(resource->bytes, resource->size);
    if (!found && resource->bytes)
        trace("Character %d: its record is %d bytes, too short.\n", characterId, resource->size);
    // Released before the result is tested, so the failure path gives the resource back too.
    library->release(resource);
    if (!found)
        return false;
    record = read;
    return true;
}

void PokerCharacter::setPose(int32_t newPose) {
    pose = newPose;
    poseFlag = newPose == 0 || newPose == 1 || newPose == 6 || newPose == 7;
    // The pose and its flag are kept even without views; only the picture and position work needs
    // both.
    if (!baseView || !clipView)
        return;
    baseView->setPicture(characterResourceId(restingBasePicture()));
    if (record.clipPicture != 0) {
        clipView->setPicture(characterResourceId(poseFlag ? record.clipPicture : record.clipPicture + 1));
        if (poseFlag)
            clipView->moveTo(anchorX_ + record.leftClipX, anchorY_ + record.leftClipY);
        else
            clipView->moveTo(anchorX_ + record.rightClipX, anchorY_ + record.rightClipY);
    }
    baseView->moveTo(anchorX_, anchorY_);
}

void PokerCharacter::triggerReaction(Script* script, int32_t clip, ReactionCategory category) {
    if (reactionPlays(category, casino().attitude()))
        react(script, clip);
    else if (script)
        script->waitTicks(casino().cardSpeed() * SKIPPED_REACTION_TICKS);
}

void PokerCharacter::reactClip(Script* script, int32_t clip) {
    // randomBelow(2) gives 0 or 1, so either request becomes 6 or 7 before its category is looked
    // up.
    if (clip == BET_CLIP || clip == OTHER_BET_CLIP)
        clip = BET_CLIP + randomBelow(2);
    triggerReaction(script, clip, clipCategory(clip));
}

PokerCharacter* PokerCharacter::ofSeat(const Player* seat) {
    return seat ? dynamic_cast<PokerCharacter*>(seat->character) : nullptr;
}

SeatCharacter* makePokerCharacter(int32_t seat, int32_t characterId, CasinoServices& casino) {
    return new PokerCharacter(seat, characterId, casino);
}
