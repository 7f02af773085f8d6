/*
 * Carries game frames and roster changes between up to eight members over TCP, with the host as
 * the hub. Bytes arrive in a Link, become a Record, wait in the inbox and move by advance() into
 * one shown queue per sender, where peek and receive find them. The host puts what it relays into
 * its own inbox too, so both roles read the same kind of stream. Socket handlers run only inside
 * pump(), so no locks are needed. In a running game the stream halts at a roster change until
 * newPlayersIndex or playerConnectStatus takes it.
 */
#include "net/NetSession.h"

#include "engine/Trace.h"

#include <asio.hpp>

#include <algorithm>
#include <cstring>

namespace {

// Between a member and the host: u32 body length, u8 kind, u8 player, body.
constexpr size_t RECORD_HEADER = 6;
// Has to hold the largest record, the welcome for a full table: 2 + 8 * (1 + 32) + 5 = 271 bytes.
constexpr size_t MAX_BODY = 512;
// Frames of one sender the host keeps unread before it drops the sender.
constexpr size_t BACKLOG_CAP = 4 * NetSession::QUEUE_CAP;

enum RecordKind : uint8_t {
    RECORD_HELLO = 1,   // member to host: the member's name
    RECORD_WELCOME = 2, // host to newcomer: its number, whether the game runs, the roster, the options
    RECORD_JOINED = 3,  // a member joined: its name
    RECORD_LEFT = 4,    // a member left
    RECORD_START = 5,   // the game starts
    RECORD_FRAME = 6,   // a game frame from the player
};

struct Record {
    uint8_t kind = 0;
    uint8_t player = 0;
    std::vector<uint8_t> body;
};

// The length counts the body alone and goes low byte first on any machine: a 300-byte body gives
// 2C 01 00 00, then kind and player, 306 bytes in all.
std::vector<uint8_t> encode(uint8_t kind, uint8_t player, const uint8_t* body, size_t size) {
    std::vector<uint8_t> bytes(RECORD_HEADER + size);
    const uint32_t length = uint32_t(size);
    for (int i = 0; i < 4; ++i)
        bytes[i] = uint8_t(length >> (8 * i));
    bytes[4] = kind;
    bytes[5] = player;
    // An empty body may come with a null pointer, which memcpy must not be given.
    if (size)
        std::memcpy(bytes.data() + RECORD_HEADER, body, size);
    return bytes;
}

uint32_t readU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// A name as others see it: at most NAME_SIZE - 1 printable bytes.
std::string cleanName(const uint8_t* text, size_t size) {
    // Stops at the first zero byte, so a padded field and a bare name give the same result.
    // Control bytes become '?', bytes above 127 pass unchanged, and a name with nothing in it
    // becomes "Player".
    std::string name;
    for (size_t i = 0; i < size && name.size() + 1 < size_t(NetSession::NAME_SIZE); ++i) {
        if (text[i] == 0)
            break;
        name += text[i] < 32 || text[i] == 127 ? '?' : char(text[i]);
    }
    return name.empty() ? "Player" : name;
}

// A frame is whole when its length field matches what came.
bool wholeFrame(const std::vector<uint8_t>& body) {
    // A 12-byte payload must come as 17 bytes. The size is tested first because readU32 needs four
    // bytes. A huge length field cannot match by wrapping round: the wrapped sum is at most 4,
    // less than the smallest frame.
    return body.size() >= size_t(NetSession::FRAME_HEADER) && body.size() <= size_t(NetSession::MAX_FRAME) &&
           readU32(body.data()) + NetSession::FRAME_HEADER == body.size();
}

// One connection: reads records one at a time, writes them in order.
struct Link : std::enable_shared_from_this<Link> {
    explicit Link(asio::io_context& io) : socket(io) {}
    asio::ip::tcp::socket socket;
    uint8_t header[RECORD_HEADER] = {};
    std::vector<uint8_t> body;
    // The front buffer belongs to the write in progress and must stay put until the handler pops
    // it; appending to a deque does not move it.
    std::deque<std::vector<uint8_t>> outgoing;
    bool writing = false;
    bool open = true;
    int player = -1; // the host's number for the member once it has said hello
    std::string name;

    // Only queues the bytes while a write is under way, since two async_write calls on one socket
    // at once could mix their data.
    void write(std::vector<uint8_t> bytes) {
        if (!open)
            return;
        outgoing.push_back(std::move(bytes));
        if (!writing)
            writeNext();
    }
    void writeNext() {
        if (outgoing.empty() || !open) {
            writing = false;
            return;
        }
        writing = true;
        // The handler's copy keeps the link alive until the write ends, even if its slot is
        // emptied meanwhile.
        auto self = shared_from_this();
        asio::async_write(socket, asio::buffer(outgoing.front()), [self](std::error_code error, size_t) {
            if (error) {
                self->writing = false;
                self->open = false;
                return;
            }
            self->outgoing.pop_front();
            self->writeNext();
        });
    }
    // Reads and writes still pending end with an error, and their handlers run in a later poll.
    void close() {
        open = false;
        std::error_code ignored;
        socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
    }
};

} // namespace

struct NetSession::Impl {
    // Declared first so that it is destroyed last: the sockets and the acceptor refer to it.
    asio::io_context io;
    std::unique_ptr<asio::ip::tcp::acceptor> acceptor;
    bool host = false;
    int wanted = 2;
    int money = 0;
    bool closed = false;
    bool lost = false;
    bool hostStarted = false;

    // The members as the host keeps them (index = player number; 0 is the host itself).
    std::shared_ptr<Link> members[MAX_PLAYERS];
    // A client's link to the host.
    std::shared_ptr<Link> upstream;
    std::vector<std::shared_ptr<Link>> greeting; // accepted, not yet said hello

    // What this member has received, in arrival order, and what of it is shown.
    std::deque<Record> inbox;
    std::deque<std::vector<uint8_t>> shown[MAX_PLAYERS];
    // Names and presence follow the shown stream, so they can lag behind the actual connections.
    std::string names[MAX_PLAYERS];
    bool present[MAX_PLAYERS] = {};
    int me = -1;
    // Set when the start record is reached in the inbox, whereas hostStarted turns true as soon as
    // enough members are in.
    bool started = false;
    bool runningAtJoin = false;
    // The roster change now on show, or -1. At most one of the two is set.
    int pendingJoin = -1;
    int pendingLeave = -1;

    ~Impl() {
        for (auto& member : members)
            if (member)
                member->close();
        for (auto& link : greeting)
            link->close();
        if (upstream)
            upstream->close();
        if (acceptor) {
            std::error_code ignored;
            acceptor->close(ignored);
        }
    }

    // --- the shown stream, common to host and client ---

    void advance() {
        // Keeps strict arrival order: the loop stops at the first record that cannot be shown, and
        // those behind it wait even if their own sender's queue has room. Whatever frees the way,
        // a frame read or a change taken, has to call this again.
        while (!inbox.empty()) {
            // Nothing after a roster change is shown before the change is taken: a newcomer's first
            // frames would otherwise be read ahead of its join.
            if (started && (pendingJoin != -1 || pendingLeave != -1))
                return;
            Record& record = inbox.front();
            switch (record.kind) {
            case RECORD_FRAME:
                // With 64 frames of one sender unread, the record stays at the front of the inbox
                // until receive() makes room.
                if (shown[record.player].size() >= QUEUE_CAP)
                    return;
                shown[record.player].push_back(std::move(record.body));
                break;
            case RECORD_START:
                started = true;
                break;
            case RECORD_JOINED:
            case RECORD_LEFT:
                if (started) {
                    // Shown once everything before it was read, and one change at a time.
                    if (pendingJoin != -1 || pendingLeave != -1)
                        return;
                    // An unread frame from any sender holds the change back, not just one from the
                    // player concerned.
                    for (const auto& queue : shown)
                        if (!queue.empty())
                            return;
                }
                applyRoster(record);
                break;
            default:
                break;
            }
            inbox.pop_front();
        }
    }

    // Before the start a change only edits the roster. In a running game it also raises a pending
    // mark, which the game must take before more is shown.
    void applyRoster(const Record& record) {
        const int player = record.player;
        if (record.kind == RECORD_JOINED) {
            names[player] = cleanName(record.body.data(), record.body.size());
            present[player] = true;
            if (started)
                pendingJoin = player;
        } else {
            names[player].clear();
            present[player] = false;
            shown[player].clear();
            if (started)
                pendingLeave = player;
        }
    }

    // The host leaves the sender out when it relays, so a record carrying this member's own number
    // is ignored rather than treated as an error.
    void deliver(Record record) {
        if (record.player >= MAX_PLAYERS || record.player == me)
            return;
        inbox.push_back(std::move(record));
        advance();
    }

    void pump() {
        // poll() leaves the context stopped once it runs out of work; without restart() the later
        // polls would return at once.
        io.poll();
        io.restart();
        advance();
    }

    // --- host ---

    int memberCount() const {
        int count = 0;
        for (const auto& member : members)
            count += member ? 1 : 0;
        return count;
    }

    // Puts a copy in the host's own inbox as well, so the host meets joins, leaves and the start
    // in the same order as the clients. Its own frames are the exception: they go out but are not
    // read back.
    void broadcast(uint8_t kind, uint8_t player, const uint8_t* body, size_t size, int except) {
        std::vector<uint8_t> bytes = encode(kind, player, body, size);
        // Starts at 1 because slot 0 is the host's own link, which has no connection.
        for (int i = 1; i < MAX_PLAYERS; ++i)
            if (members[i] && i != except)
                members[i]->write(bytes);
        Record record;
        record.kind = kind;
        record.player = player;
        record.body.assign(body, body + size);
        if (player != me || kind != RECORD_FRAME)
            inbox.push_back(std::move(record));
    }

    // One accept is outstanding at a time and its handler starts the next. An error, such as the
    // acceptor being closed, ends the chain.
    void accept() {
        auto link = std::make_shared<Link>(io);
        acceptor->async_accept(link->socket, [this, link](std::error_code error) {
            if (error)
                return;
            std::error_code ignored;
            link->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
            greeting.push_back(link);
            readRecord(link);
            accept();
        });
    }

    // Reads a header, then a body of the announced length, then starts again. One read is
    // outstanding per link, so its header and body buffers can be reused. The handlers share
    // ownership of the link but hold the Impl as a bare pointer, which works because they run only
    // inside its pump().
    void readRecord(const std::shared_ptr<Link>& link) {
        asio::async_read(
            link->socket, asio::buffer(link->header), [this, link](std::error_code error, size_t) {
                if (error)
                    return linkFailed(link);
                const uint32_t size = readU32(link->header);
                // Checked before the buffer is sized, so a wrong length cannot ask for gigabytes.
                if (size > MAX_BODY) {
                    trace("NetSession: a record of %u bytes; the connection is dropped.\n", unsigned(size));
                    return linkFailed(link);
                }
                link->body.assign(size, 0);
                asio::async_read(
                    link->socket, asio::buffer(link->body), [this, link](std::error_code error, size_t) {
                        if (error)
                            return linkFailed(link);
                        Record record;
                        record.kind = link->header[4];
                        record.player = link->header[5];
                        record.body = std::move(link->body);
                        if (!(host ? fromMember(link, std::move(record)) : fromHost(std::move(record))))
                            return linkFailed(link);
                        if (link->open)
                            readRecord(link);
                    });
            });
    }

    // By value: the caller may hand in the very member slot this empties.
    void linkFailed(std::shared_ptr<Link> link) {
        link->close();
        if (!host) {
            lost = true;
            return;
        }
        greeting.erase(std::remove(greeting.begin(), greeting.end(), link), greeting.end());
        const int player = link->player;
        // This may run twice for one link: dropMember() calls it, then the read cut short by the
        // close does. The emptied slot and the number set back to -1 keep the leave from being
        // announced again.
        if (player > 0 && members[player] == link) {
            // Emptied before the broadcast, so nothing is written to the closed link and the
            // number is free for a newcomer.
            members[player].reset();
            broadcast(RECORD_LEFT, uint8_t(player), nullptr, 0, player);
            advance();
        }
        link->player = -1;
    }

    // The host's reading of a member: a hello first, then frames only. False drops the member.
    bool fromMember(const std::shared_ptr<Link>& link, Record record) {
        if (link->player < 0) {
            if (record.kind != RECORD_HELLO || closed)
                return false;
            // Takes the lowest free number from 1 up: with 0, 1 and 3 in use, the newcomer becomes
            // 2.
            int number = -1;
            for (int i = 1; i < MAX_PLAYERS && number < 0; ++i)
                if (!members[i])
                    number = i;
            if (number < 0) {
                trace("NetSession: the table is full; a newcomer is turned away.\n");
                return false;
            }
            greeting.erase(std::remove(greeting.begin(), greeting.end(), link), greeting.end());
            link->player = number;
            link->name = cleanName(record.body.data(), record.body.size());
            // The welcome must be queued before the slot is filled. From then on broadcasts reach
            // the link, and a client gives up on a record that comes ahead of its welcome. The
            // join itself goes to the others only, as the welcome already lists the newcomer.
            welcome(link);
            members[number] = link;
            broadcast(RECORD_JOINED, uint8_t(number), reinterpret_cast<const uint8_t*>(link->name.data()),
                      link->name.size(), number);
            // With wanted at 3 the start goes out at the second hello, the host being the first of
            // the three. hostStarted keeps it from being sent again when members leave and others
            // take their place.
            if (!hostStarted && memberCount() >= wanted) {
                hostStarted = true;
                broadcast(RECORD_START, 0, nullptr, 0, -1);
            }
            advance();
            return true;
        }
        if (record.kind != RECORD_FRAME || !wholeFrame(record.body)) {
            trace("NetSession: player %d sent a malformed record; dropped.\n", link->player);
            return false;
        }
        // Tested before the new frame is added: with 257 already waiting, the next one ends the
        // connection.
        if (waitingFrom(link->player) > BACKLOG_CAP) {
            trace("NetSession: player %d sends faster than the game reads; dropped.\n", link->player);
            return false;
        }
        // The sender's number comes from the link, not from the record, so frames are tagged with
        // the number the host gave out.
        broadcast(RECORD_FRAME, uint8_t(link->player), record.body.data(), record.body.size(), link->player);
        advance();
        return true;
    }

    // The player's frames received and not yet read here.
    size_t waitingFrom(int player) const {
        // Counts both places a frame can wait: the shown queue, which stops at 64, and the inbox
        // behind it.
        size_t count = shown[player].size();
        for (const Record& record : inbox)
            count += record.kind == RECORD_FRAME && record.player == player ? 1 : 0;
        return count;
    }

    // The body is the newcomer's number, a running flag, 33 bytes per member (number and
    // zero-padded name), 0xFF, then the money low byte first. With two members that makes 2 + 66 +
    // 5 = 73 bytes.
    void welcome(const std::shared_ptr<Link>& link) {
        std::vector<uint8_t> body;
        body.push_back(uint8_t(link->player));
        body.push_back(hostStarted ? 1 : 0);
        for (int i = 0; i < MAX_PLAYERS; ++i) {
            // The newcomer is not in its slot yet, so its entry is let through by number and its
            // name comes from the link.
            if (!members[i] && i != link->player)
                continue;
            const std::string& name = i == link->player ? link->name : members[i]->name;
            body.push_back(uint8_t(i));
            uint8_t field[NAME_SIZE] = {};
            std::memcpy(field, name.data(), std::min(name.size(), size_t(NAME_SIZE - 1)));
            body.insert(body.end(), field, field + NAME_SIZE);
        }
        body.push_back(0xFF);
        for (int i = 0; i < 4; ++i)
            body.push_back(uint8_t(uint32_t(money) >> (8 * i)));
        link->write(encode(RECORD_WELCOME, 0, body.data(), body.size()));
    }

    // --- client ---

    bool fromHost(Record record) {
        // A negative number means the welcome has not been read, and nothing else is accepted
        // until then.
        if (me < 0) {
            if (record.kind != RECORD_WELCOME)
                return false;
            return welcomed(record.body);
        }
        switch (record.kind) {
        case RECORD_FRAME:
            // More than 8 * 256 = 2048 records in the inbox means this member has fallen far
            // behind, and the link to the host is given up.
            if (!wholeFrame(record.body) || inbox.size() > MAX_PLAYERS * BACKLOG_CAP)
                return false;
            break;
        case RECORD_JOINED:
        case RECORD_LEFT:
        case RECORD_START:
            break;
        default:
            return false;
        }
        if (record.player >= MAX_PLAYERS)
            return false;
        deliver(std::move(record));
        return true;
    }

    bool welcomed(const std::vector<uint8_t>& body) {
        // Number 0 is the host's, so a client can be given 1 to 7.
        if (body.size() < 2 || body[0] == 0 || body[0] >= MAX_PLAYERS)
            return false;
        size_t at = 2;
        // 0xFF cannot be mistaken for a member, whose number is below 8. The space left is checked
        // before the name is read.
        while (at < body.size() && body[at] != 0xFF) {
            if (body[at] >= MAX_PLAYERS || at + 1 + NAME_SIZE > body.size())
                return false;
            const int player = body[at];
            names[player] = cleanName(body.data() + at + 1, NAME_SIZE);
            present[player] = true;
            at += 1 + NAME_SIZE;
        }
        // Exactly the end marker and the four money bytes must remain; a longer or shorter body is
        // refused.
        if (at + 5 != body.size())
            return false;
        money = int(readU32(body.data() + at + 1));
        // Set only after the checks, so a refused welcome leaves the member without a number.
        me = body[0];
        // A late joiner is sent no start record, so this flag takes its place. runningAtJoin keeps
        // the value, while started may still turn true later.
        started = body[1] != 0;
        runningAtJoin = started;
        return true;
    }
};

NetSession::NetSession(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}

NetSession::~NetSession() = default;

std::unique_ptr<NetSession> NetSession::open(const NetConnectParams& params, std::string& error) {
    // The Impl keeps its heap address when the pointer moves into the session, and the handlers
    // set up below rely on that.
    auto impl = std::make_unique<Impl>();
    impl->host = params.host;
    const std::string name =
        cleanName(reinterpret_cast<const uint8_t*>(params.name.data()), params.name.size());
    std::error_code code;
    if (params.host) {
        // A request for 0 players becomes 1, and one for 12 becomes 8.
        impl->wanted = std::clamp(params.players, 1, int(MAX_PLAYERS));
        impl->money = params.money;
        impl->acceptor = std::make_unique<asio::ip::tcp::acceptor>(impl->io);
        const asio::ip::tcp::endpoint endpoint(asio::ip::tcp::v4(), params.port);
        impl->acceptor->open(endpoint.protocol(), code);
        // A step runs only if those before it succeeded, so code still holds the first error when
        // it is reported.
        if (!code)
            impl->acceptor->set_option(asio::ip::tcp::acceptor::reuse_address(true), code);
        if (!code)
            impl->acceptor->bind(endpoint, code);
        if (!code)
            impl->acceptor->listen(MAX_PLAYERS, code);
        if (code) {
            error = "Cannot host on port " + std::to_string(params.port) + ": " + code.message();
            return nullptr;
        }
        impl->me = 0;
        impl->names[0] = name;
        impl->present[0] = true;
        // A link without a connection: it makes the host count as a member and gives welcome() its
        // name.
        impl->members[0] = std::make_shared<Link>(impl->io);
        impl->members[0]->player = 0;
        impl->members[0]->name = name;
        // A table for one runs at once, and later members are welcomed into a running game.
        impl->started = impl->hostStarted = impl->wanted <= 1;
        impl->accept();
    } else {
        asio::ip::tcp::resolver resolver(impl->io);
        // Resolving and connecting block until they succeed or fail, unlike the traffic that
        // follows.
        auto endpoints = resolver.resolve(params.address, std::to_string(params.port), code);
        auto link = std::make_shared<Link>(impl->io);
        if (!code)
            asio::connect(link->socket, endpoints, code);
        if (code) {
            error =
                "Cannot reach " + params.address + ":" + std::to_string(params.port) + ": " + code.message();
            return nullptr;
        }
        link->socket.set_option(asio::ip::tcp::no_delay(true), code);
        impl->upstream = link;
        // Only starts the exchange: the welcome is read in later pumps, and until then the status
        // is waiting and send() returns false.
        link->write(encode(RECORD_HELLO, 0, reinterpret_cast<const uint8_t*>(name.data()), name.size()));
        impl->readRecord(link);
    }
    return std::unique_ptr<NetSession>(new NetSession(std::move(impl)));
}

uint16_t NetSession::port() const {
    std::error_code ignored;
    return impl->acceptor ? impl->acceptor->local_endpoint(ignored).port() : 0;
}

void NetSession::pump() {
    impl->pump();
}

bool NetSession::isHost() const {
    return impl->host;
}

// The first pump brings in a welcome or a lost connection before the state is tested; the last
// gives the new write a chance to go out. True means the frame was queued, not that it arrived.
bool NetSession::send(const uint8_t* frame, size_t size) {
    impl->pump();
    std::vector<uint8_t> body(frame, frame + size);
    if (impl->closed || impl->lost || impl->me < 0 || !wholeFrame(body))
        return false;
    if (impl->host) {
        impl->broadcast(RECORD_FRAME, 0, frame, size, 0);
    } else {
        if (!impl->upstream->open)
            return false;
        impl->upstream->write(encode(RECORD_FRAME, uint8_t(impl->me), frame, size));
    }
    impl->pump();
    return true;
}

int NetSession::checkForAny() {
    impl->pump();
    for (const auto& queue : impl->shown)
        if (!queue.empty())
            return 0;
    return 1;
}

// Returns the full size even when the buffer is smaller, so a caller can look at the header first
// and then give receive() enough room.
int NetSession::peek(uint8_t* buffer, int size, int player) {
    impl->pump();
    if (player < 0 || player >= MAX_PLAYERS || impl->shown[player].empty())
        return -1;
    const auto& frame = impl->shown[player].front();
    if (buffer && size > 0)
        std::memcpy(buffer, frame.data(), std::min(frame.size(), size_t(size)));
    return int(frame.size());
}

int NetSession::receive(uint8_t* buffer, int size, int player) {
    if (player < 0 || player >= MAX_PLAYERS || impl->shown[player].empty())
        return 0;
    std::vector<uint8_t> frame = std::move(impl->shown[player].front());
    // The frame is taken before its size is tested, so one that does not fit is consumed all the
    // same.
    impl->shown[player].pop_front();
    // The free place may let in a waiting frame, or the emptied queues a waiting join or leave.
    impl->advance();
    if (frame.size() > size_t(std::max(size, 0)))
        return 0;
    std::memcpy(buffer, frame.data(), frame.size());
    return int(frame.size());
}

// Counts the roster as shown, so a join still waiting in the inbox is not included.
int NetSession::numberOfPlayers() {
    impl->pump();
    return int(std::count(std::begin(impl->present), std::end(impl->present), true));
}

int NetSession::myPlayerNumber() {
    return impl->me;
}

bool NetSession::playerName(int player, char* record64) {
    if (player < 0 || player >= MAX_PLAYERS || !impl->present[player])
        return false;
    std::memset(record64, 0, 64);
    std::memcpy(record64, impl->names[player].data(),
                std::min(impl->names[player].size(), size_t(NAME_SIZE - 1)));
    return true;
}

// A newcomer is reported until newPlayersIndex() takes it. A leave has no status of its own: it is
// found by asking playerConnectStatus() about that player, and the stream stands still until then.
int NetSession::gameConnectStatus() {
    impl->pump();
    if (impl->closed || impl->lost)
        return STATUS_LOST;
    if (impl->me < 0 || !impl->started)
        return STATUS_WAITING;
    return impl->pendingJoin != -1 ? STATUS_NEW_PLAYER : STATUS_RUNNING;
}

int NetSession::playerConnectStatus(int player) {
    impl->pump();
    if (player == impl->pendingLeave) {
        // Clearing the mark lets the stream go on and makes -1 the answer just once per leave.
        impl->pendingLeave = -1;
        impl->advance();
        return -1;
    }
    return 0;
}

int NetSession::newPlayersIndex() {
    const int player = impl->pendingJoin;
    impl->pendingJoin = -1;
    impl->advance();
    return player;
}

void NetSession::activateNewPlayer(int) {}

int NetSession::wasGameRunning() {
    return impl->runningAtJoin ? 1 : 0;
}

// Money is the one option known, and a sum of 0 counts as not set. A text too long for the buffer
// is cut to fit, closing zero included.
bool NetSession::gameOption(const char* key, char* buffer, int size) {
    if (std::strcmp(key, "Money") != 0 || impl->money == 0 || size <= 0)
        return false;
    std::snprintf(buffer, size_t(size), "%d", impl->money);
    return true;
}

void NetSession::gameClose() {
    // Set first, so that a hello handled in the last pump is refused.
    impl->closed = true;
    if (impl->upstream)
        impl->upstream->close();
    for (int i = 1; i < MAX_PLAYERS; ++i)
        if (impl->members[i])
            impl->members[i]->close();
    if (impl->acceptor) {
        std::error_code ignored;
        impl->acceptor->close(ignored);
    }
    impl->pump();
}

// Goes through linkFailed(), so the others see the same leave as for a broken connection. Player 0
// is the host itself and cannot be dropped.
void NetSession::dropMember(int player) {
    if (!impl->host || player <= 0 || player >= MAX_PLAYERS || !impl->members[player])
        return;
    trace("NetSession: player %d is dropped.\n", player);
    impl->linkFailed(impl->members[player]);
}
