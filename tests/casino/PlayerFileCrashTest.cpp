#include "PlayerFilesFixture.h"

#include "table/TableServices.h"

#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// A child process rewrites a player file over and over and is killed at a moment drawn from a
// seeded generator; whenever it dies, the file on disk is the old one or the new one, whole.
TEST_F(PlayerFilesTest, AWriterKilledAtAnyMomentLeavesTheOldFileOrTheNewOneWhole) {
    constexpr int32_t FIRST = 100000, SECOND = 234567;
    PlayerDatabase db;
    const int16_t slot = db.addPlayer("Crash", 1);
    ASSERT_EQ(db.saveAll(), DB_OK);

    std::mt19937 random(20240607);
    constexpr int KILLS = 250;
    for (int round = 0; round < KILLS; ++round) {
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0; i < 1000000; ++i) {
                db.setCash(slot, i % 2 ? SECOND : FIRST, WINNINGS_NONE);
                db.saveAll();
            }
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        const std::string bytes = readFile("Crash1.QVK");
        PlayerFile file;
        ASSERT_TRUE(file.decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), FILE_PLAYER))
            << "torn after kill " << round << ": " << bytes.size() << " bytes";
        EXPECT_STREQ(file.name, "Crash");
        EXPECT_TRUE(file.cash == FIRST || file.cash == SECOND) << file.cash;
        EXPECT_EQ(file.bank, 900000);
    }

    // Whatever a kill left beside it, the next start finds the one player.
    PlayerDatabase again;
    EXPECT_EQ(again.scanFiles(), DB_OK);
    EXPECT_EQ(namesIn(again), std::vector<std::string>{"Crash"});
}

} // namespace
