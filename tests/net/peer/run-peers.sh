#!/bin/sh
# Plays one network game of 5 Card Draw between several peer processes over 127.0.0.1 and compares
# the lines they wrote after every hand: every peer must have seen the same hands.
#   run-peers.sh PEER CASE SEED HANDS
# CASE: a number of peers (2..8) all there from the start; "late" (a third peer joins once a hand
# has been played); "leaveP" (the third peer leaves in its third hand at phase P: 0 between hands,
# 1 the deal, 2 its betting turn, 3 its draw; in a later hand when one ends before that phase); "rogue" (a raw member joining three peers once a hand
# has been played, sending frames the game must refuse).
set -u
peer=$1
case=$2
seed=$3
hands=$4
work=$(mktemp -d "${TMPDIR:-/tmp}/netpeers.XXXXXX")
trap 'kill $pids 2>/dev/null; [ -n "${PEERS_KEEP:-}" ] || rm -rf "$work"' EXIT
pids=""

# Polls for a condition at most a bounded number of times (the peers themselves bound their steps).
poll() {
    tries=0
    until eval "$1"; do
        tries=$((tries + 1))
        [ $tries -gt 3000 ] && { echo "never: $1"; return 1; }
        sleep 0.1
    done
}

start() { # number, then the environment
    number=$1
    shift
    env PEER_OUT="$work/$number.txt" PEER_SEED=$((seed * 10 + number)) PEER_HANDS=$hands \
        PEER_WAIT_FOR="$waits" "$@" \
        "$peer" >"$work/$number.log" 2>&1 &
    pids="$pids $!"
    eval "pid$number=$!"
}

case $case in
late) peers=3 at_start=2 ;;
leave*) peers=3 at_start=3 leaver=2 ;;
rogue) peers=3 at_start=3 ;;
*) peers=$case at_start=$case ;;
esac
waits=""
n=0
while [ $n -lt $peers ]; do
    [ "${leaver:-}" = $n ] || waits="$waits $work/$n.txt.done"
    n=$((n + 1))
done

start 0 YARLO_NET=host:0 YARLO_NET_NAME=Host YARLO_NET_PLAYERS=$at_start YARLO_NET_MONEY=3 \
    PEER_PORT_FILE="$work/port"
poll '[ -s "$work/port" ]' || exit 1
port=$(cat "$work/port")
join() {
    n=$1
    shift
    start $n YARLO_NET=join:127.0.0.1:$port YARLO_NET_NAME="Peer$n" "$@"
}
n=1
while [ $n -lt $peers ]; do
    if [ $case = late ] && [ $n = 2 ]; then
        poll '[ -s "$work/0.txt" ]' || exit 1
    fi
    if [ "${leaver:-}" = $n ]; then
        join $n PEER_LEAVE="3:${case#leave}"
    else
        join $n
    fi
    n=$((n + 1))
done
# The rogue runs as number 9, joining once a hand has been played.
[ $case = rogue ] && poll '[ -s "$work/0.txt" ]' && start 9 PEER_ROLE=rogue PEER_PORT=$port

failed=0
for name in $(seq 0 $((peers - 1))) ; do
    eval "wait \$pid$name" || { echo "peer $name failed:"; tail -n 30 "$work/$name.log"; failed=1; }
done
[ $case = rogue ] && { wait $pid9 || { echo "the rogue was not dropped:"; cat "$work/9.log"; failed=1; }; }
[ $failed = 0 ] || exit 1

# The hands without their local numbers.
n=0
while [ $n -lt $peers ]; do
    cut -d'|' -f2- "$work/$n.txt" >"$work/$n.hands"
    n=$((n + 1))
done
[ "$(wc -l <"$work/0.hands")" -ge "$hands" ] || { echo "the host played $(wc -l <"$work/0.hands") hands"; exit 1; }
n=1
while [ $n -lt $peers ]; do
    # Peers play on while the last of them finish: compare what both wrote.
    lines=$(wc -l <"$work/$n.hands")
    first=1
    if [ $case = late ] && [ $n = 2 ]; then
        # A late joiner's hands are a run of the host's, from the first it saw whole.
        head -n 1 "$work/$n.hands" >"$work/first"
        first=$(grep -n -x -F -f "$work/first" "$work/0.hands" | head -n 1 | cut -d: -f1)
        [ -n "$first" ] && [ "$lines" -ge 2 ] || { echo "the late joiner saw no hand the host did"; cat "$work/$n.txt"; exit 1; }
    elif [ "${leaver:-}" = $n ]; then
        # It leaves in its third hand, or in a later one when a hand ended before its phase came.
        [ "$lines" -ge 2 ] && [ "$lines" -lt "$hands" ] || { echo "the leaver wrote $lines hands"; exit 1; }
    else
        [ "$lines" -ge "$hands" ] || { echo "peer $n played $lines hands"; exit 1; }
    fi
    host_lines=$(tail -n +"$first" "$work/0.hands" | wc -l)
    [ "$lines" -le "$host_lines" ] || lines=$host_lines
    head -n "$lines" "$work/$n.hands" >"$work/$n.hands.head"
    tail -n +"$first" "$work/0.hands" | head -n "$lines" | cmp -s - "$work/$n.hands.head" || {
        echo "peer $n differs from the host:"
        tail -n +"$first" "$work/0.hands" | head -n "$lines" | diff - "$work/$n.hands.head"
        exit 1
    }
    n=$((n + 1))
done
echo "$peers peers agree on $hands hands"
