#pragma once

#include "table/TableServices.h"
#include "tableroom/CharacterRecord.h"

#include <cstdint>

class CasinoServices;
class CharacterView;
class ResourceLibrary;
class Script;
class SoundCue;

// An animated character at a seat: a figure (base view, priority 111) with its face in a view of its
// own behind it (clip view, priority 110), both drawn from the character archive. While no reaction
// plays, an idle script fidgets on the base view; a reaction clip replaces it until the clip ends.
class CharacterBase : public SeatCharacter {
public:
    static constexpr int BASE_PRIORITY = 111;
    static constexpr int CLIP_PRIORITY = 110;
    static constexpr int SEATS = 8;

    // Opens the character archive with a cue that plays its voices whatever the Sounds setting, and
    // places both views, hidden and still without pictures, on the current room's plane.
    CharacterBase(int32_t seat, int32_t characterId, CasinoServices& casino);
    CharacterBase(const CharacterBase&) = delete;
    CharacterBase& operator=(const CharacterBase&) = delete;
    // Ends what plays (a script waiting for a clip is woken), then deletes the views, the library
    // (unless it is the application's default library) and the cue.
    ~CharacterBase() override;

    void start() override;
    void stop() override;
    const char* name() const override { return record.name; }
    // Ends both views' sequences now: the sound stops, each view keeps its end cel, and a script
    // waiting for the clip is woken as when the clip ends.
    void cutShort() override;

    virtual void setPose(int32_t) {}
    // Plays reaction clip n and wakes the script (null: nobody) when it has ended; a character
    // without that clip wakes it at once.
    virtual void react(Script* script, int32_t clip);

    // The SYNC resource of reaction clip n; 0 when the character has no clips or the number falls
    // outside the archive's resource ids.
    int32_t clipSync(int32_t clip) const;
    // The base picture of the pose (the + 1 picture on the right-hand seats).
    int32_t restingBasePicture() const;
    int32_t anchorX() const { return anchorX_; }
    int32_t anchorY() const { return anchorY_; }
    // What the opponents' settings allow: idles run only offline, with help and a nonzero Attitude.
    bool idlesAllowed() const;
    CasinoServices& casino() const { return casino_; }

    // The idle script's and the clip script's work on the views.
    // Flushes and removes both views' sequence players.
    void endSequences();
    // The clip view shown and the base view on its resting picture.
    void putAtRest();
    // A fresh idle script on the base view, in place of the one there (which may be running).
    void restartIdle();

    int32_t seat = 0;
    int32_t pose = 0;
    int32_t characterId = 0;
    CharacterView* baseView = nullptr;
    CharacterView* clipView = nullptr;
    // The fields of the character's record; all 0 (no pictures, no clips) without one.
    CharacterRecord record;
    // 1 on the left-hand seats 0, 1, 6 and 7: the plain pictures and the left offsets.
    int32_t poseFlag = 1;
    ResourceLibrary* library = nullptr;
    SoundCue* soundCue = nullptr;

protected:
    // Stores the seat position plus (6, -84) for a seat 0 to 7.
    void setAnchor(int32_t seat);

    int16_t anchorX_ = 0;
    int16_t anchorY_ = 0;

private:
    CasinoServices& casino_;

    CharacterView* makeView(int priority);
    // The idle script stops (or the clip under way ends) before a clip takes the base view.
    void stopIdle();
};

// A resource number of the character archive, or 0 when n lies outside its ids (1 to 32767).
int32_t characterResourceId(int32_t n);
