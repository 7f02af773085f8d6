#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Message types of the network game. 9 and 10 never travel: the roster changes join the queue under
// them, from the player concerned, so they keep their place among that player's messages.
enum NetMessageType : int {
    MENU_MESSAGE = 1,
    CUSTOM_MESSAGE = 6,
    CHAT_MESSAGE = 8,
    PLAYER_LEFT_MARK = 9,
    PLAYER_JOINED_MARK = 10,
    ANTE_MESSAGE = 17,
    DEAL_MESSAGE = 18,
    BET_MESSAGE = 19,
    SYNC_DECKS = 20,
    DISCARD_MESSAGE = 21,
    DEALER_MESSAGE = 22,
    JIP_MESSAGE = 23,
    CHIPS_MESSAGE = 24,
    // The game master's seats of the coming deal: a mask of the seats dealt in, then the money of
    // seats 0 to 7 as it sees them. Every peer deals those seats, whatever roster change it took
    // on its own before or after.
    HAND_SEATS_MESSAGE = 25,
    SOUND_MESSAGE = 128,
    REMOVE_PLAYER_MESSAGE = 130,
};

// One received message: its sender's player number, its type and its payload.
struct NetMessage {
    int sender = 0;
    int type = 0;
    std::vector<uint8_t> payload;

    // The payload's 32-bit little-endian integer at index i (0 past its end).
    int32_t intAt(size_t i) const;
};

// A chat line is at most this many characters, its NUL aside.
constexpr size_t CHAT_TEXT_MAX = 100;
// The Alt+digit sounds.
constexpr int FIRST_PLAYER_SOUND = 9202;
constexpr int LAST_PLAYER_SOUND = 9211;

// The frame reader: a frame from a peer becomes a message only when its type is one the game sends,
// its payload has that type's exact length (a chat line: its NUL within the payload) and it is no
// larger than the largest the game sends. A chat line is cut at its NUL, capped and loses its
// control characters. False drops the frame.
bool readFrame(const uint8_t* frame, size_t size, int sender, NetMessage& message);

// The frame of a message to send: u32 payload length, u8 type, payload.
std::vector<uint8_t> buildFrame(int type, const void* payload, size_t length);
