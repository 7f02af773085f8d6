#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

// How a member reaches the session: the host listens on a port (0 picks a free one), a client joins
// a host and port. The host waits for `players` members in all before it starts the game for
// everyone; `money` is its "Money" game option (0: none).
struct NetConnectParams {
    bool host = false;
    std::string address = "127.0.0.1";
    uint16_t port = 0;
    std::string name;
    int players = 2;
    int money = 0;
};

// Our network library: a host that listens, numbers the members (its own player 0), keeps the roster
// and the game options, starts the game and relays every member's frames to every other member tagged
// with the sender; each member keeps one queue per sender. Reliable, whole frames in per-sender order,
// never delivered to their own sender. Roster changes travel in the relayed stream: a change is shown
// only once every frame received before it has been read, and nothing after it is shown before it
// has been taken, so every member meets it at the same point between the frames.
//
// Single-threaded: the sockets advance only inside the calls (each one polls the I/O first), so a
// test drives any number of members in one process by calling them in turn.
class NetSession {
public:
    static constexpr int MAX_PLAYERS = 8;
    // A game frame: u32 payload length, u8 type, payload. The largest the game sends is a chat line.
    static constexpr int FRAME_HEADER = 5;
    static constexpr int MAX_PAYLOAD = 128;
    static constexpr int MAX_FRAME = FRAME_HEADER + MAX_PAYLOAD;
    // Frames waiting to be read from one sender; a sender beyond it is dropped by the host.
    static constexpr size_t QUEUE_CAP = 64;
    static constexpr int NAME_SIZE = 32;

    // CheckGameConnectStatus.
    static constexpr int STATUS_WAITING = 0;
    static constexpr int STATUS_RUNNING = 1;
    static constexpr int STATUS_NEW_PLAYER = 2;
    static constexpr int STATUS_LOST = -1;

    // Opens the session; null with a reason in `error` when the port cannot be had or the host not
    // reached.
    static std::unique_ptr<NetSession> open(const NetConnectParams& params, std::string& error);
    ~NetSession();
    NetSession(const NetSession&) = delete;
    NetSession& operator=(const NetSession&) = delete;

    // The port the host listens on.
    uint16_t port() const;
    // Runs whatever socket work is ready, without waiting.
    void pump();

    // SendTCPMessage: a whole frame to every other member; false when it cannot go.
    bool send(const uint8_t* frame, size_t size);
    // CheckForAnyTCPMessage: 0 when a frame is ready from somebody.
    int checkForAny();
    // PeekForTCPMessage: the next frame's size from the player, its first bytes copied; -1 nothing.
    int peek(uint8_t* buffer, int size, int player);
    // RecvTCPMessage: takes the player's next frame; answers the bytes copied (0 when it does not fit).
    int receive(uint8_t* buffer, int size, int player);

    int numberOfPlayers();
    int myPlayerNumber();
    // GetPlayerXName: the name at the start of a 64-byte record; false when nobody has that number.
    bool playerName(int player, char* record64);
    int gameConnectStatus();
    // CheckPlayerConnectStatus: -1 once the player's leave is shown (taking it), else 0.
    int playerConnectStatus(int player);
    // GetNewPlayersIndex: the shown newcomer (taking it), or -1.
    int newPlayersIndex();
    void activateNewPlayer(int player);
    int wasGameRunning();
    // GetGameOption: the option's text in a buffer of `size` bytes; false when there is none.
    bool gameOption(const char* key, char* buffer, int size);
    // GameClose: leaves the game; a host's leave ends it for everyone.
    void gameClose();

    // The host drops a member that misbehaves; the others see it leave.
    void dropMember(int player);
    bool isHost() const;

    struct Impl;

private:
    explicit NetSession(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};
