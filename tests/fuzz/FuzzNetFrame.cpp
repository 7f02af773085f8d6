// A frame from a peer, as the network game reads it: whatever the bytes, a frame taken has one of the
// game's types at its exact length, and a chat line ends in its NUL with no control character and
// no more than the cap; the message gate then answers without reading past the payload.
#include "FuzzSupport.h"

#include "net/NetMessage.h"
#include "net/PokerZARN.h"

#include <cstddef>
#include <cstdint>

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int sender = size ? data[0] % 9 : 0;
    NetMessage message;
    if (!readFrame(data, size, sender, message))
        return 0;
    require(size >= 5 && message.payload.size() <= size - 5, "a taken frame's payload lies within it");
    if (message.type == CHAT_MESSAGE) {
        require(!message.payload.empty() && message.payload.back() == 0, "a chat line ends in its NUL");
        require(message.payload.size() <= CHAT_TEXT_MAX + 1, "a chat line is capped");
        for (size_t i = 0; i + 1 < message.payload.size(); ++i)
            require(message.payload[i] >= 32 && message.payload[i] != 127,
                    "a chat line has no control characters");
    } else {
        require(message.payload.size() == size - 5, "a game message keeps its whole payload");
        require(message.type != MENU_MESSAGE && message.type != CUSTOM_MESSAGE,
                "no command crosses machines");
    }
    const int present[8] = {1, 1, 1, 0, 1, 0, 0, 1};
    PokerZARN::acceptable(message, 0, present, size > 1 ? data[1] * 100 : -1);
    return 0;
}
