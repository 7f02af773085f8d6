#pragma once

#include "net/NetSession.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Members of one session over 127.0.0.1 in this process, driven by polling them in turn until a
// condition holds (bounded by a count of rounds, never by time).
struct Loopback {
    static constexpr int ROUNDS = 200000;

    std::vector<std::unique_ptr<NetSession>> members;
    uint16_t port = 0;

    void pumpAll() {
        for (auto& member : members)
            if (member)
                member->pump();
    }
    bool until(const std::function<bool()>& done, int rounds = ROUNDS) {
        for (int i = 0; i < rounds; ++i) {
            if (done())
                return true;
            pumpAll();
        }
        return done();
    }

    // A host waiting for `players` in all, with `money` as its option.
    bool host(int players, int money = 0) {
        NetConnectParams params;
        params.host = true;
        params.name = "Host";
        params.players = players;
        params.money = money;
        std::string error;
        members.push_back(NetSession::open(params, error));
        port = members.back() ? members.back()->port() : 0;
        return members.back() != nullptr;
    }
    // One more member; answers its index once the host has numbered it, -1 when refused.
    int join(const std::string& name) {
        NetConnectParams params;
        params.port = port;
        params.name = name;
        std::string error;
        members.push_back(NetSession::open(params, error));
        NetSession* member = members.back().get();
        if (!member)
            return -1;
        until([&] {
            return member->myPlayerNumber() >= 0 || member->gameConnectStatus() == NetSession::STATUS_LOST;
        });
        return member->myPlayerNumber() >= 0 ? int(members.size()) - 1 : -1;
    }
    bool open(int players, int money = 0) {
        if (!host(players, money))
            return false;
        for (int i = 1; i < players; ++i)
            if (join("Player " + std::to_string(i)) < 0)
                return false;
        return until([&] {
            for (auto& member : members)
                if (member->gameConnectStatus() != NetSession::STATUS_RUNNING)
                    return false;
            return true;
        });
    }
};
