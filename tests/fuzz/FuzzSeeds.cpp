// Writes sound inputs for each fuzz target into FOLDER/<target>/, to start the fuzzers from.
#include "FuzzSupport.h"

#include "assets/ArchiveWriter.h"
#include "assets/FontArt.h"
#include "assets/PokerHelp.h"
#include "assets/ResourceEncoders.h"
#include "engine/SymbolTable.h"
#include "opponents/OpponentObservations.h"
#include "platform/Profile.h"
#include "support/TableFakes.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

void save(const std::filesystem::path& folder, const std::string& name, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The head is taken by value, so callers can reuse their own vector for several seeds.
std::vector<uint8_t> joined(std::vector<uint8_t> head, const std::vector<uint8_t>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

void fontSeeds(const std::filesystem::path& folder) {
    using namespace fuzz::font;
    save(folder, "texture-sheet.font",
         joined({120, 30, 0x30, 9}, fontBytes(TEXTURE_SHEET, 1, 0, 1, 12, 256, 4, TEXTURE_SHEET_WIDTH)));
    save(folder, "bitmap-sheet.font",
         joined({60, 20, 2 | 8, 0}, fontBytes(BITMAP_SHEET, 2, 1, 0, 9, 96, 3, BITMAP_SHEET_WIDTH)));
    // The game's own font 2, on the target's sheet: real metrics, most glyphs clipped away.
    for (const assets::FontResource& font : assets::drawPokerFonts())
        if (font.number == 2) {
            // Works on a copy, so the resource stays as it is. The first two bytes, low byte
            // first, are replaced with the sheet number the fuzz target uses.
            std::vector<uint8_t> bytes = font.bytes;
            bytes[0] = uint8_t(TEXTURE_SHEET & 0xFF);
            bytes[1] = uint8_t(TEXTURE_SHEET >> 8);
            save(folder, "poker-font-2.font", joined({255, 63, 1 | 4, 3}, bytes));
        }
}

void syncSeeds(const std::filesystem::path& folder) {
    using namespace fuzz::sync;
    // One control block serves all three seeds, and its settings add up: the ring-full seed keeps
    // the draws set for the first, and the flushed seed keeps the eleven plays and the step as
    // well. Reordering the saves changes what the later files hold.
    std::vector<uint8_t> control(CONTROL_BYTES, 0);
    const std::vector<uint16_t> clip = {3,     0xFFFF, 1, 2, 0, 3, 2, 5, // two frames, end cel 1
                                        SOUND, 0xFFFF, 1, 3, 2,          // a frame held for the sound
                                        SOUND, 2,      0};               // no frames, a sound
    control[PLAYS] = 2;
    control[DRAWS + 2] = 1;
    control[DRAWS + 4] = 2;
    save(folder, "three.sync", joined(control, fuzz::bytesOf(clip)));
    control[PLAYS] = 11; // one more than the ring holds
    control[STEP] = 7;
    save(folder, "ring-full.sync", joined(control, fuzz::bytesOf(clip)));
    control[FLUSH_AT] = 3;
    save(folder, "flushed.sync", joined(control, fuzz::bytesOf(clip)));
}

void layoutSeeds(const std::filesystem::path& folder) {
    using namespace fuzz::layout;
    const std::vector<uint8_t> still = {0, 0, 0, 0, 0, 1};
    // The position is two 16-bit values, low byte first: 30, 0 is 30, and 0xF6, 0xFF is 0xFFF6,
    // which is -10 when signed.
    const std::vector<uint8_t> placed = {OTHER_ORDER | PLACED, 30, 0, 0xF6, 0xFF, 2}; // at (30, -10)
    save(folder, "texture.cw", joined(still, fuzz::bytesOf({10, 12, 23, 17, TEXTURE})));
    save(folder, "bitmap-big.cw", joined(placed, fuzz::bytesOf({70, 50, 9, 30, BITMAP})));
    // The cast stores -5 as 65531, which is the same 16 bits.
    save(folder, "larger-than-picture.cw", joined(still, fuzz::bytesOf({uint16_t(-5), 2, 90, 70, TEXTURE})));
    // Three bytes are not even two whole 16-bit words, where the other layouts have five.
    save(folder, "short.cw", joined(placed, {1, 2, 3}));
}

void helpSeeds(const std::filesystem::path& folder) {
    const std::string poker = assets::buildPokerHelp().serialize();
    save(folder, "poker.hlp", std::vector<uint8_t>(poker.begin(), poker.end()));
    // Hand-written to hold what a line reader can trip over: CRLF ends, a doubled @ in the text,
    // an empty line, an apostrophe in a link and blanks at a line's end.
    const std::string small = "Yarlo Poker help 1\r\n@topic contents Contents\r\n- one\r\n> 78 Hold'em\r\n"
                              "@@topic in text\r\n\r\n@topic 78 Texas Hold'em\r\nText.  \r\n";
    save(folder, "crlf.hlp", std::vector<uint8_t>(small.begin(), small.end()));
}

// Settings files as our own writer leaves them.
void profileSeeds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "poker.ini").string();
    // The writer is called once per key on the same path, so a file left by an earlier run has to
    // go first or its old entries could stay in the seed.
    std::filesystem::remove(path);
    // The first pair is spelled out because the list's element type is deduced from it; the bare
    // braces after it could not supply one. The values include a negative number, a name with
    // blanks around it and a number too large for 32 bits.
    for (const auto& [key, value] : {std::pair<const char*, const char*>{"Room", "9008"},
                                     {"Gamma", "1.1"},
                                     {"CardBack", "-3"},
                                     {"PokerHighName_1_2_3", "  Alice B  "},
                                     {"PokerHighScore_1_2_3", "123456789012"}})
        platform::writeProfileString(path, "Settings", key, value);
    platform::writeProfileString(path, "Ident", "PatchVersion", "1.0.2.3");
    // Written raw to get shapes such as text before the first section, a padded section name that
    // returns in another case, digits followed by letters, an entry without a key, an unclosed
    // bracket and a last line without a line feed.
    std::ofstream(folder / "odd.ini", std::ios::binary)
        << "junk before\n[ settings ]\r\nroom = 12abc\r\n=empty key\n[Settings]\nROOM=7\n[unclosed\nx=1";
}

// A table's own record, the same in a tournament, and one whose blocks saw play.
void savedTableSeeds(const std::filesystem::path& folder) {
    TableFixture fixture;
    PokerTable& table = fixture.build();
    // The list holds plain pointers; the loop at the end writes each record and then releases it.
    std::vector<std::pair<std::string, SavedTableRecord*>> records = {{"table.rec", table.buildSavedTable()},
                                                                      {"made.rec", makeRecord()}};
    // Length and buy-in are positive because a tournament needs both to remain one after mending,
    // and a reserve is kept only while the tournament is on.
    SavedTableRecord* tournament = makeRecord();
    tournament->tournamentOn = 1;
    tournament->tournamentHandsPlayed = 9;
    tournament->tournamentLength = 16;
    tournament->tournamentBuyIn = 500;
    tournament->reserve[5] = 250;
    tournament->savedLevel = 5;
    tournament->savedMultiplier = 2;
    records.push_back({"tournament.rec", tournament});
    SavedTableRecord* played = makeRecord();
    OpponentObservations seen;
    // Eight seats and seven table sizes share no factor, so the pairs repeat only after 56 hands
    // and 300 hands reach each pair at least five times. Hand 0 is seat 0 at size 2 with class 1;
    // hand 56 is the same pair with class 3.
    for (int16_t hand = 0; hand < 300; ++hand) {
        seen.countHandDealt(OBSERVED_HOLDEM, int16_t(hand % 8), int16_t(2 + hand % 7));
        seen.countShowdown(OBSERVED_HOLDEM, int16_t(hand % 8), int16_t(2 + hand % 7), int16_t(1 + hand % 6));
    }
    // Every seat gets the same observations, as though all had watched the same play.
    for (auto& block : played->observations)
        seen.saveBytes(block);
    records.push_back({"played.rec", played});
    for (auto& [name, record] : records) {
        MemoryRecordFile file;
        record->write(file);
        // Saved without a trailing byte, the seed runs the target offline, right through to
        // building a table. The online twin stops there after the mending checks.
        save(folder, name, file.bytes);
        file.bytes.push_back(1); // while a network game exists
        save(folder, "online-" + name, file.bytes);
        releaseSavedTable(record);
    }
}

void observationSeeds(const std::filesystem::path& folder) {
    // A block that has counted nothing is the first seed.
    OpponentObservations seen;
    uint8_t block[OpponentObservations::BLOCK_SIZE];
    seen.saveBytes(block);
    save(folder, "empty.obs", std::vector<uint8_t>(std::begin(block), std::end(block)));
    // Hand 6 is seat 6 at size 8, counted as dealt, at the flop, won uncalled and shown with class
    // 1. Showdowns fall on even hands only, and so on even seats; odd seats have hands dealt but
    // none shown.
    for (int16_t hand = 0; hand < 2000; ++hand) {
        const auto family = ObservedFamily(hand % OBSERVED_RESERVED);
        const auto seat = int16_t(hand % 8), n = int16_t(2 + hand % 7);
        seen.countHandDealt(family, seat, n);
        seen.countSawFlop(family, seat, n);
        if (hand % 3 == 0)
            seen.countUncalledWin(family, seat, n);
        if (hand % 2 == 0)
            seen.countShowdown(family, seat, n, int16_t(1 + hand % 6));
    }
    seen.saveBytes(block);
    std::vector<uint8_t> played(std::begin(block), std::end(block));
    // A Hold'em reader in a tournament, then a few recorder calls.
    played.insert(played.end(), {4, 1, 0x00, 3, 5, 0x03, 2, 0x27, 0x05, 1, 6, 0x07, 7, 8});
    // The target reads the 14 added bytes as personality 1 + 4 % 10 = 5, a set tournament flag and
    // four calls. These count a hand for seat 3 at size 5, try a showdown for seat 2 at size 0x27
    // % 10 = 9, which is out of range, swap seats 1 and 6, and count ninety showdowns for seat 7
    // at size 8.
    save(folder, "played.obs", played);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    assets::Palette256 palette{};
    for (int i = 0; i < 256; ++i)
        palette[size_t(i)] = assets::Rgb{uint8_t(i), uint8_t(i / 2), uint8_t(255 - i)};
    assets::Image8 image(11, 6);
    // Each row has three zeros, then four nines, then four products, such as 14, 16, 18, 20 in row
    // 2. The run-length encoder thus meets both runs and changing pixels.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 11; ++x)
            image.at(x, y) = uint8_t(x < 3 ? 0 : x < 7 ? 9 : x * y);
    // One blend byte for each of the 11 x 6 = 66 pixels; a new image size needs a new count here.
    assets::TextureCelImage blended{image, std::vector<uint8_t>(66, 128)};

    save(root / "Bmp", "plain.bmp", assets::encodeBmp(image, palette));
    save(root / "Bmp", "rle8.bmp", assets::encodeBmpRle8(image, palette, 16));
    save(root / "Texture", "one.tex", assets::encodeTexture(image, palette));
    save(root / "Texture", "loops.tex",
         assets::encodeTexture({{{image, {}}}, {blended, {image, {}}}}, palette));
    save(root / "Palette", "full.pal", assets::encodePalette(palette));
    save(root / "Palette", "small.pal", assets::encodePalette(palette, 3));
    save(root / "Wave", "mono8.wav", assets::encodeWave({128, 200, 50, 128}, 22050, 8, 1));
    // Samples are low byte first, so the first stereo frame holds both extremes, -32768 and 32767.
    // Eight bytes make two frames.
    save(root / "Wave", "stereo16.wav", assets::encodeWave({0, 0x80, 0xFF, 0x7F, 1, 2, 3, 4}, 44100, 16, 2));

    // One writer yields all four archives. Names are switched on only after the first two are
    // saved, so those stay without them.
    assets::ArchiveWriter writer;
    writer.add("BTMP", 1, {1, 2, 3});
    writer.add("CW", 2, {1, 2, 3, 4, 5, 6, 7, 8});
    writer.add("SYNC", 3, {2, 0, 1, 0, 2, 0, 3, 0, 4, 0});
    writer.addLayout(assets::SymbolLayout::codeList("PAIR", {CODE_16, CODE_16}));
    writer.addLayout(assets::SymbolLayout::codeList("CW  ", {CODE_16, CODE_32, CODE_COUNT_8, CODE_BYTE}));
    writer.addLayout(assets::SymbolLayout::codeList("SYNC", {CODE_COUNT_16, 0}));
    save(root / "ArchiveDirectory", "little.prf", writer.bytes());
    save(root / "ArchiveDirectory", "big.prf", writer.bytes(assets::ByteOrder::Big));
    writer.setNames(true);
    save(root / "ArchiveDirectory", "named.prf", writer.bytes());
    save(root / "ArchiveDirectory", "named-big.prf", writer.bytes(assets::ByteOrder::Big));

    fontSeeds(root / "Font");
    syncSeeds(root / "Sync");
    layoutSeeds(root / "Layout");
    helpSeeds(root / "HelpFile");
    profileSeeds(root / "Profile");
    savedTableSeeds(root / "SavedTable");
    const std::vector<uint8_t> character = fuzz::bytesOf({100, 102, 200, 2, 10, 4, 6, 5, 110, 2, 0, 0, 130});
    std::vector<uint8_t> named = joined(character, {6, 'T', 'e', 's', 't', 'e', 'r'});
    save(root / "CharacterRecord", "whole.popl", named);
    // Cutting three bytes leaves a length of 6 with only "Tes" after it, so the name runs past the
    // end of the record.
    save(root / "CharacterRecord", "cut-name.popl", {named.begin(), named.end() - 3});
    observationSeeds(root / "Observations");
    return 0;
}
