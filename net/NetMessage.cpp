#include "net/NetMessage.h"

#include "net/NetSession.h"

#include <cstring>

int32_t NetMessage::intAt(size_t i) const {
    if (payload.size() < 4 * (i + 1))
        return 0;
    const uint8_t* p = payload.data() + 4 * i;
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

namespace {

// The payload length each type the game sends must have; -1 for the chat line's own rule.
int expectedLength(int type) {
    switch (type) {
    case CHAT_MESSAGE:
        return -1;
    case DEAL_MESSAGE:
        return 0;
    case ANTE_MESSAGE:
    case SYNC_DECKS:
    case DEALER_MESSAGE:
    case CHIPS_MESSAGE:
    case SOUND_MESSAGE:
    case REMOVE_PLAYER_MESSAGE:
        return 4;
    case BET_MESSAGE:
        return 8;
    case DISCARD_MESSAGE:
        return 20;
    case JIP_MESSAGE:
        return 32;
    case HAND_SEATS_MESSAGE:
        return 36;
    default:
        // The menu and custom types among them: no peer runs a command on another machine.
        return -2;
    }
}

} // namespace

bool readFrame(const uint8_t* frame, size_t size, int sender, NetMessage& message) {
    if (!frame || size < size_t(NetSession::FRAME_HEADER) || size > size_t(NetSession::MAX_FRAME))
        return false;
    const size_t length =
        size_t(frame[0]) | size_t(frame[1]) << 8 | size_t(frame[2]) << 16 | size_t(frame[3]) << 24;
    if (length + NetSession::FRAME_HEADER != size)
        return false;
    const int type = frame[4];
    const uint8_t* payload = frame + NetSession::FRAME_HEADER;
    const int expected = expectedLength(type);
    if (expected == -2 || (expected >= 0 && size_t(expected) != length))
        return false;
    message.sender = sender;
    message.type = type;
    message.payload.clear();
    if (type != CHAT_MESSAGE) {
        message.payload.assign(payload, payload + length);
        return true;
    }
    const void* end = length ? std::memchr(payload, 0, length) : nullptr;
    if (!end)
        return false;
    for (const uint8_t* p = payload; p != end && message.payload.size() < CHAT_TEXT_MAX; ++p)
        if (*p >= 32 && *p != 127)
            message.payload.push_back(*p);
    message.payload.push_back(0);
    return true;
}

std::vector<uint8_t> buildFrame(int type, const void* payload, size_t length) {
    std::vector<uint8_t> frame(NetSession::FRAME_HEADER + length);
    for (int i = 0; i < 4; ++i)
        frame[i] = uint8_t(uint32_t(length) >> (8 * i));
    frame[4] = uint8_t(type);
    if (length)
        std::memcpy(frame.data() + NetSession::FRAME_HEADER, payload, length);
    return frame;
}
