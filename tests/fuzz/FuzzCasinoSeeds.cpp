// Writes seed inputs for the player-file and saved-game fuzz targets: fuzz_casino_seeds [FOLDER]
// writes FOLDER/PlayerFile/ and FOLDER/SavedGame/ ("seeds" when no folder is given).
#include "casino/PlayerFile.h"
#include "casino/SavedGameFile.h"

#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

// Missing folders are made first, since an ofstream does not create them. Binary mode keeps every
// byte as encoded, and a file already there under that name is replaced.
void save(const std::filesystem::path& folder, const char* name, const std::string& bytes) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << bytes;
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path root = argc > 1 ? argv[1] : "seeds";
    PlayerFile player;
    std::strcpy(player.name, "Big Jim");
    player.sex = 1;
    player.cash = 123456;
    player.bank = -500;
    player.winnings[1] = -29950;
    player.tournamentWinnings = 5000;
    player.loanCount = 2;
    // Two bits are set, to agree with the loan count of 2.
    player.loanMask = 0b101;
    player.tournamentsWon = 3;
    save(root / "PlayerFile", "player.qvk", player.encode(FILE_PLAYER));
    // The stamp and the ten-letter name are set only after player.qvk was encoded, so the two hall
    // files carry them and that one does not.
    player.dateStamp = 199741539;
    std::strcpy(player.name, "TenLetters");
    save(root / "PlayerFile", "fame.qvr", player.encode(FILE_HALL_OF_FAME));
    save(root / "PlayerFile", "shame.qvr", player.encode(FILE_HALL_OF_SHAME));

    SavedTableRecord record;
    std::strcpy(record.playerName, "Big Jim");
    record.game = 7;
    record.tableLevel = 5;
    record.stakesMultiplier = 2;
    // Seat 5 stands apart with kind 2 and personality 12; the others have kind 1 and personality s
    // + 1, so seat 4 gets 5.
    for (int s = 0; s < SavedTableRecord::SEATS; ++s) {
        record.kind[s] = s == 5 ? 2 : 1;
        record.personality[s] = s == 5 ? 12 : s + 1;
        record.money[s] = 1000 + s;
        record.observations[s][s] = uint8_t(s + 1);
    }
    record.dealer = 3;
    record.fridayRotationSeat = 2;
    record.mainRotationSeat = -1;
    record.startSeat = 6;
    save(root / "SavedGame", "table.qvs", SavedGameFile::encode(record));
    // The seats and rotation stay as they were: this seed adds the tournament fields to the same
    // table.
    record.tournamentOn = 1;
    record.tournamentHandsPlayed = 4;
    record.tournamentLength = 20;
    record.tournamentBuyIn = 1000;
    record.reserve[5] = 250;
    record.savedLevel = 3;
    record.savedMultiplier = 1;
    save(root / "SavedGame", "tournament.qvs", SavedGameFile::encode(record));
    return 0;
}
