/*
 * Holds the text of the help topics and assembles it into a HelpFile. The table topicTexts is the
 * one source for the numbered topics: buildPokerHelp copies its rows into the file, indexText
 * makes a sorted list of links from it, and pokerHelpContexts returns its numbers, so a new row
 * reaches all three without further work. The contents page is the exception, as its links are
 * written by hand. Within a text, a line beginning with "> " is a link: first the target, a
 * context number or a name such as index, then the words shown for it.
 */
#include "assets/PokerHelp.h"

#include <algorithm>

namespace assets {

namespace {

// One numbered topic, with its strings pointing at literals that last as long as the program. The
// three named topics (contents, index and help-on-help) are not rows of this kind; buildPokerHelp
// adds them itself, which keeps them out of the index and out of pokerHelpContexts.
struct TopicText {
    // The number by which menus, panels and links find the topic. It must be unique in the table
    // and must not change without the links that use it: 83, for example, is written out in the
    // contents and at the end of topic 119. Gaps such as 91 are harmless, since the number is not
    // used as a position in the table.
    int context;
    // Serves as the topic's heading and also as its caption and sort key in the index, so
    // rewording it can move the topic there. Hand-written links carry captions of their own, such
    // as "Money matters" for the topic titled "Money Matters", and do not follow a change here.
    const char* title;
    // Adjacent literals are joined with nothing between them, so a sentence that runs over a
    // source line needs its space at the end of the piece, and a line break exists just where \n
    // is written. A blank line, \n\n, parts paragraphs. A link has to start its own line, so the
    // text before it must end in a line break; the last link of a topic needs none after it.
    const char* text;
};

// The topics that the menus and the panels open by number.
const TopicText topicTexts[] = {
    {1, "Playing Poker",
     "Poker is played for the pot: the money every player has bet during a hand. The best hand at "
     "the showdown wins it, or the last player left when everybody else has folded.\n\n"
     "Hands, from the best to the weakest:\n"
     "- Royal flush: A-K-Q-J-10 of one suit.\n"
     "- Straight flush: five cards in sequence, all of one suit.\n"
     "- Four of a kind: four cards of one rank.\n"
     "- Full house: three of a kind and a pair.\n"
     "- Flush: five cards of one suit.\n"
     "- Straight: five cards in sequence.\n"
     "- Three of a kind.\n"
     "- Two pair.\n"
     "- One pair.\n"
     "- High card: none of the above; the highest card decides.\n\n"
     "With wild cards a hand can also make five of a kind, the best hand of all.\n\n"
     "In each betting round a player may check (when nobody has bet), bet, call the bet, raise it, or "
     "fold and give up the hand. Choose a game from the Casino or Friday Night menus; the Help menu's "
     "\"Help on Current Game\" explains the rules of the game at the table.\n\n"
     "> 115 The action panel\n"
     "> 70 Money matters"},
    {8, "Controls",
     "The controls panel sets how the game plays:\n"
     "- Card speed: how fast the cards are dealt and how long the players pause, from 0 (slowest) to "
     "9 (fastest).\n"
     "- Attitude: how readily the opponents react to what happens at the table, from 0 (never) to 9. "
     "It can only be changed when the help file is in the game's folder.\n"
     "- Sounds: whether the game sounds play.\n\n"
     "OK keeps the settings for the next time you play; Cancel leaves them as they were."},
    {17, "Reset Player",
     "Resetting a player gives the player a fresh start: the bank account and the statistics return "
     "to those of a new player. Use the arrows to step through the stored players, then press OK; "
     "you are asked to confirm before anything is changed. Cancel closes the panel without a change."},
    {39, "Choosing Your Opponents",
     "Pick who sits in each seat at the table. Click a character to seat that opponent, or the empty "
     "chair to leave the seat free. Every character has a style of play of its own: some bet "
     "boldly, some only play strong hands, some bluff.\n\n"
     "OK seats the players you chose; Cancel keeps the table as it was."},
    {51, "Tournaments",
     "In a tournament every player starts with the same stake and plays until one player holds all "
     "the money. Choose a buy-in level and one of the tournament games, then press OK. The table "
     "plays the game at Friday Night stakes, and the limits rise as the tournament goes on.\n\n"
     "The best results at each buy-in level enter the high-score table. Quitting a tournament before "
     "it ends forfeits the buy-in."},
    {70, "Money Matters",
     "Your bankroll is the money you bring to the table. After every hand your winnings or losses are "
     "written to your player's file, so you can leave and come back later.\n\n"
     "When you run short, visit the ATM: withdraw money from your bank account, or take a loan from "
     "one of the three loan companies. A loan is $10,000: $9,000 into the bank and $1,000 in cash. "
     "When you have $10,000 in the bank and $15,000 in all, the ATM offers to repay it.\n\n"
     "Breaking the bank enters your name in the Hall of Fame; losing everything, in the Hall of "
     "Shame.\n\n"
     "> 71 The ATM"},
    {71, "The ATM",
     "The ATM moves money between your bank account and the cash you take to the table. Choose "
     "Withdraw or Deposit, type the amount with the keys (the digits fill it from the right; the "
     "point makes whole dollars) and press Enter; Clear starts the amount again. Balance shows what "
     "is in the bank. Neither the bank nor your cash can go above $9,999,999.99.\n\n"
     "With less than $1,000 in all, or a bank in debt, Loans offers $10,000 from each of three "
     "companies, one loan from each: $9,000 into the bank and $1,000 in cash. With $10,000 in the "
     "bank and $15,000 in all, Repay Loan pays a company back $10,000 from the bank.\n\n"
     "Leave the ATM to return to the table with your cash.\n\n"
     "> 70 Money matters"},
    {78, "Texas Hold'em",
     "Each player gets two cards face down. Five community cards are then dealt face up in the "
     "middle of the table: three at once (the flop), then one (the turn) and one more (the river), "
     "with a betting round before the flop and after each deal.\n\n"
     "Every player makes the best five-card hand from the two own cards and the five on the board. "
     "Two blinds, posted by the players left of the dealer, start the betting."},
    {79, "Omaha Hold'em",
     "Played like Texas Hold'em, but each player gets four cards face down, and a hand must use "
     "exactly two of them with exactly three of the five community cards."},
    {80, "Omaha Hold'em Hi-Lo",
     "Omaha Hold'em in which the pot is split between the best high hand and the best low hand. A "
     "low hand qualifies only with five different cards of eight or lower (aces count low; straights "
     "and flushes do not spoil a low). When no hand qualifies for low, the high hand takes the whole "
     "pot. One player can win both halves."},
    {81, "7 Card Stud",
     "Each player gets two cards face down and one face up, then three more face up and a last one "
     "face down, with a betting round after each. The best five of the seven cards win.\n\n"
     "At the Casino tables every player antes, and the lowest card showing must open the betting "
     "(the bring-in)."},
    {82, "7 Card Stud Hi-Lo",
     "7 Card Stud in which the pot is split between the best high hand and the best low hand; each "
     "player may use different cards for the two hands. One player can win both halves."},
    {83, "5 Card Draw",
     "Each player gets five cards face down. After a betting round, every player still in may "
     "discard cards and draw new ones in their place; a second betting round follows and the best "
     "hand wins. Click the cards you want to throw away, then Draw."},
    {84, "5 Card Draw Lowball",
     "5 Card Draw in which the lowest hand wins. Aces count low, and straights and flushes do not "
     "count against a hand: the best possible hand is 5-4-3-2-A."},
    {85, "5 Card Draw Jacks or Better",
     "5 Card Draw in which a player needs a pair of jacks or better to open the betting. When nobody "
     "can open, the cards are dealt again."},
    {86, "5 Card Stud",
     "Each player gets one card face down and one face up, then three more face up, with a betting "
     "round after each. The best five-card hand wins; the highest hand showing acts first."},
    {87, "Baseball",
     "7 Card Stud in which all threes and nines are wild. A player dealt a three face up must match "
     "the pot or fold; a player dealt a four face up receives an extra card."},
    {88, "High Chicago",
     "7 Card Stud in which the pot is split between the best hand and the player holding the highest "
     "spade face down."},
    {89, "The Bitch",
     "7 Card Stud in which the queen of spades matters: when it is dealt face up, the hand is dealt "
     "again; held face down, it earns a share of the pot."},
    {90, "Murder",
     "7 Card Stud in which the queen of spades held face down is wild, and the queen of spades "
     "dealt face up forces a new deal. The pot is split between the best hand and the second hand "
     "decided by the spades."},
    {92, "Cincinnati",
     "Each player gets four cards face down, and four community cards are turned up one at a time "
     "with a betting round after each. One of the community cards is marked: its suit decides the "
     "split of the pot between high and low."},
    {93, "Criss Cross",
     "Each player gets four cards face down, and five community cards are laid out in a cross: a "
     "column and a row that share the centre card. A hand uses the player's own cards with one line "
     "of the cross.\n\n"
     "Before the showdown every player declares high, low or both. A player who declares both must "
     "win both ways and names the line the hand uses; the declare panel shows what each choice "
     "would play."},
    {94, "Dealer's Choice",
     "The dealer chooses the game for every hand from the Friday Night games. When you deal, the "
     "Dealer's Choice panel asks you which game to play; the computer players choose by their "
     "taste."},
    {115, "The Action Panel",
     "When it is your turn, the action panel offers what you may do:\n"
     "- Fold: give up the hand and everything you have bet in it.\n"
     "- Check: pass without betting, when nobody has bet in this round.\n"
     "- Call: match the bet you face.\n"
     "- Bet or Raise: put in more money; the others must call or fold.\n\n"
     "In tutorial mode a mark shows the move the game would advise."},
    {117, "The Bet Panel",
     "At the Friday Night tables you choose how much to bet or raise, between the table's minimum "
     "and maximum. Use the arrows to change the amount, then press Bet."},
    {119, "5 Card Draw on the Network",
     "Play 5 Card Draw with other people over the internet. In the waiting room you see who has "
     "joined; the game starts when enough players are present. Type in the chat line to talk to the "
     "other players. The game master deals every hand; leaving the table ends your part in the "
     "game.\n\n"
     "> 83 The rules of 5 Card Draw"},
};

// The opening page, grouped by hand into general topics and games in an order of its own, which a
// list made from the table could not give. A topic added to the table does not appear here until a
// line is written for it. Some are left out: 115 is reached from topic 1 and from the index, while
// 17, 39 and 117 are linked from the index alone.
std::string contentsText() {
    return "Choose a topic:\n"
           "> 1 Playing Poker\n"
           "> 70 Money matters\n"
           "> 71 The ATM\n"
           "> 51 Tournaments\n"
           "> 8 Controls\n"
           "> 119 5 Card Draw on the network\n\n"
           "The games:\n"
           "> 78 Texas Hold'em\n"
           "> 79 Omaha Hold'em\n"
           "> 80 Omaha Hold'em Hi-Lo\n"
           "> 81 7 Card Stud\n"
           "> 82 7 Card Stud Hi-Lo\n"
           "> 83 5 Card Draw\n"
           "> 84 5 Card Draw Lowball\n"
           "> 85 5 Card Draw Jacks or Better\n"
           "> 86 5 Card Stud\n"
           "> 87 Baseball\n"
           "> 88 High Chicago\n"
           "> 89 The Bitch\n"
           "> 90 Murder\n"
           "> 92 Cincinnati\n"
           "> 93 Criss Cross\n"
           "> 94 Dealer's Choice\n\n"
           "> index Index of all topics\n"
           "> help-on-help Using help";
}

// Makes one link line for each row of the table, so this page is complete by construction.
std::string indexText() {
    // Pointers are sorted rather than the rows, because the table is constant and its own order is
    // the one pokerHelpContexts and buildPokerHelp follow. They stay valid throughout, as the
    // table is static.
    std::vector<const TopicText*> sorted;
    for (const TopicText& topic : topicTexts)
        sorted.push_back(&topic);
    // Wrapping one side in a std::string makes this compare characters; two bare pointers would be
    // compared by address. The order is by character code: digits come before letters and capitals
    // before small letters. So "5 Card Draw Lowball" precedes "5 Card Draw on the Network", "The
    // ATM" precedes "The Action Panel", and titles starting with "The" are filed under T. The
    // titles all differ, so the result does not depend on how the sort treats equal ones.
    std::sort(sorted.begin(), sorted.end(),
              [](const TopicText* a, const TopicText* b) { return std::string(a->title) < b->title; });
    std::string text = "Every topic, by its title:\n";
    // The number goes first because it is the link's target; the rest of the line is its caption.
    // The first line comes out as "> 83 5 Card Draw", where 83 is the target and the 5 already
    // belongs to the title.
    for (const TopicText* topic : sorted)
        text += "> " + std::to_string(topic->context) + " " + topic->title + "\n";
    return text;
}

} // namespace

// Read from the same table that buildPokerHelp uses, so each number returned has a topic in the
// help file. They come in table order, from 1 up to 119.
std::vector<int> pokerHelpContexts() {
    std::vector<int> contexts;
    for (const TopicText& topic : topicTexts)
        contexts.push_back(topic.context);
    return contexts;
}

// Builds the whole file anew on each call and returns it by value, so a caller that needs it
// repeatedly should keep the result.
platform::HelpFile buildPokerHelp() {
    platform::HelpFile help;
    // The three special topics take their numbers from the platform's constants, while links in
    // the texts refer to them by name, as in "> index Index of all topics".
    help.add({platform::HELP_TOPIC_CONTENTS, "Yarlo Poker Help", contentsText()});
    for (const TopicText& topic : topicTexts)
        help.add({topic.context, topic.title, topic.text});
    // Generated here from the table, so it needs no upkeep when topics are added, renamed or
    // removed.
    help.add({platform::HELP_TOPIC_INDEX, "Index", indexText()});
    // The keys and mouse actions described here belong to the help window, so this text has to be
    // changed by hand when that window's controls change. In the closing link the first word is
    // the target and the second the caption.
    help.add({platform::HELP_TOPIC_HELP_ON_HELP, "Using Help",
              "The help window shows one topic at a time. Scroll with the mouse wheel, the arrow keys, "
              "Page Up, Page Down, Home and End. An underlined line opens another topic: click it. "
              "Backspace returns to the topic you came from, and Esc closes the help window.\n\n"
              "F1 opens the contents at any time; the Help button of a panel opens the topic of that "
              "panel.\n\n"
              "> contents Contents"});
    return help;
}

} // namespace assets
