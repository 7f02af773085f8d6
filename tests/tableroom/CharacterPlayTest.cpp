#include "support/CharacterFixture.h"
#include "support/ScreenRoom.h"
#include "support/ScriptedDraws.h"

#include "engine/Globals.h"
#include "engine/Resource.h"
#include "engine/ResourceLibrary.h"
#include "table/Player.h"
#include "table/PokerTable.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace characters;

// The characters of the generated archive, at rest and playing their clips.
class CharacterPlayTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        useGeneratedArchive();
        // No idles between the clips: they would draw numbers of their own.
        casino.attitudeSetting = 0;
    }

    void TearDown() override {
        // The seats own their characters, whose views are on the room's plane.
        delete table;
        table = nullptr;
        CharacterTest::TearDown();
    }

    // The number of alternative sequences in a SYNC resource of the character's library.
    static int sequencesIn(PokerCharacter& character, int32_t sync) {
        Resource* resource = character.library->get(RESOURCE_SYNC, sync);
        const int count = resource && resource->bytes && resource->size >= 2
                              ? resource->bytes[0] | resource->bytes[1] << 8
                              : 0;
        character.library->release(resource);
        return count;
    }

    // The table room's seats with the characters it makes.
    class CharacterRoom : public ScreenRoom {
    public:
        explicit CharacterRoom(CasinoServices& casino) : casino(casino) {}
        SeatCharacter* makeCharacter(int32_t seat, int32_t personality) override {
            return makePokerCharacter(seat, personality, casino);
        }
        CasinoServices& casino;
    };

    CharacterRoom tableRoom{casino};
    PokerTable* table = nullptr;
};

// Every alternative of every reaction clip of one character plays and ends on the resting face,
// the figure back on its picture and the waiting script woken.
TEST_F(CharacterPlayTest, EveryClipOfACharacterEndsOnTheRestingFace) {
    PokerCharacter& felix = make(3, 5);
    ASSERT_STREQ(felix.name(), "Felix");
    felix.start();
    int played = 0;
    for (int clip : assets::reactionClipNumbers()) {
        const int alternatives = sequencesIn(felix, felix.clipSync(clip));
        ASSERT_GT(alternatives, 0) << "clip " << clip;
        for (int16_t alternative = 0; alternative < alternatives; ++alternative) {
            SCOPED_TRACE(testing::Message() << "clip " << clip << " alternative " << alternative);
            ScriptedDraws draws({alternative});
            WatchedScript waiting;
            const int start = now;
            felix.react(&waiting, clip);
            std::set<int> shown;
            while (!waiting.cued() && now < start + 10 * 60) {
                runTo(now + 1);
                shown.insert(felix.clipView->cel());
            }
            ASSERT_TRUE(waiting.cued());
            EXPECT_GT(shown.size(), 1u) << "the clip showed nothing but the resting face";
            EXPECT_EQ(felix.clipView->cel(), REST);
            EXPECT_EQ(felix.baseView->pictureId(), felix.record.basePicture + 1);
            EXPECT_TRUE(felix.clipView->isVisible());
            EXPECT_FALSE(clipPlays(felix));
            ++played;
        }
    }
    EXPECT_GE(played, 59);
}

// A table of seven characters (the human's seat shows only its plate), at rest and in the middle of
// their reactions; the frames are saved for a look.
TEST_F(CharacterPlayTest, SevenCharactersAtTheTable) {
    table = new PokerTable(tableRoom, casino);
    table->init();
    std::vector<PokerCharacter*> computers;
    for (int32_t seat = 7; seat >= 0; --seat) {
        Player* player = table->getSeat(seat);
        ASSERT_NE(player, nullptr);
        player->showSeat();
        PokerCharacter* character = PokerCharacter::ofSeat(player);
        ASSERT_NE(character, nullptr) << "every seat has a character, the human's an empty one";
        if (player->getKind() == PLAYER_COMPUTER)
            computers.push_back(character);
        else
            EXPECT_EQ(character->baseView->picture, nullptr);
    }
    ASSERT_EQ(computers.size(), 7u);
    runTo(now + 2);
    ASSERT_TRUE(savePng("characters-at-rest.png"));
    for (PokerCharacter* character : computers) {
        SCOPED_TRACE(character->name());
        EXPECT_STRNE(character->name(), "");
        EXPECT_EQ(std::string(table->getSeat(character->seat)->nameLabel.text), character->name());
        const CharacterView& base = *character->baseView;
        EXPECT_EQ(base.x(), character->anchorX());
        EXPECT_EQ(base.width(), 80);
        EXPECT_EQ(base.height(), 84);
        // The figure is on the screen: its own pixels, where it is not transparent.
        int drawn = 0, opaque = 0;
        for (int y = 0; y < base.height(); y += 3)
            for (int x = 0; x < base.width(); x += 3)
                if (const int pixel = base.picture->getPixel(x, y); pixel != 0) {
                    ++opaque;
                    drawn += screenAt(base.x() + x, base.y() + y) == pixel;
                }
        EXPECT_GT(opaque, 100);
        EXPECT_EQ(drawn, opaque);
    }

    // Each reacts with a clip of its own; a moment later all of them show other faces.
    const int clips[] = {12, 17, 2, 8, 16, 19, 47};
    ScriptedDraws draws;
    draws.answerAll(false);
    std::vector<WatchedScript> waiting(computers.size());
    for (size_t i = 0; i < computers.size(); ++i)
        computers[i]->react(&waiting[i], clips[i]);
    runTo(now + 25);
    int reacting = 0;
    for (PokerCharacter* character : computers)
        reacting += character->clipView->cel() != REST;
    ASSERT_TRUE(savePng("characters-reacting.png"));
    EXPECT_GE(reacting, 6);
    for (WatchedScript& script : waiting)
        EXPECT_GT(runUntilCued(script), 0);

    // With idles allowed, each face idle is followed by a body pose five seconds later.
    casino.attitudeSetting = 4;
    noLocalHelpFile = 0;
    for (PokerCharacter* character : computers)
        character->start();
    runTo(now + 1 + 5 * 60 + 20);
    ASSERT_TRUE(savePng("characters-idle-poses.png"));
    for (PokerCharacter* character : computers) {
        SCOPED_TRACE(character->name());
        EXPECT_EQ(character->baseView->pictureId(),
                  character->record.idlePoseBase + (character->poseFlag ? 0 : 1));
        EXPECT_FALSE(character->clipView->isVisible());
    }
}

} // namespace
