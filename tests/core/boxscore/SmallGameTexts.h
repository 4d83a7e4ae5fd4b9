/*
 * Holds the expected output for the game that smallGame builds, written as it looks on paper and
 * turned into the exact bytes by boxText when the constants are initialized. There are two
 * summaries, for 3600 and 3601 seconds, and the player detail that follows the shorter one. The
 * figures trace back to the calls in smallGame, so a change there has to be carried over here by
 * hand. Blanks inside the literals are part of the expected bytes, those at the ends of lines
 * included.
 */
#pragma once
// The small game's box scores as they must read, byte for byte: lines end
// with CR LF where these show a line end, and <FF> stands for a form feed.

#include <string>

namespace vkrtest {

// Line ends to CR LF, <FF> to the form feed.
inline std::string boxText(std::string shown)
{
    // The texts passed in tell which source a figure has. In the detail, the Bears' PIM total is
    // 6, the team's own figure, while the players' lines add up to 12; the shots total is the
    // game's 30, while the players' add up to 9. The corners lost total is 6, as many as the
    // Narwhals won, although the Bears' column adds up to 5. Do not "correct" such totals to the
    // sum of their column.
    std::string out;
    // A plain index loop, because a marker takes up four characters and the index has to jump over
    // them.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // compare() looks at no more than the characters left, so near the end of the text it sees
        // a shorter piece, finds it unequal and does not run past the end. A lone < is therefore
        // copied like any other character.
        if (shown.compare(i, 4, "<FF>") == 0) {
            // The form feed ends a page and brings no line end of its own. In the summaries the
            // closing parenthesis follows the marker directly, so their last byte is the form
            // feed. In the detail the first marker is followed by four line ends, which put three
            // empty lines above the second team.
            out += '\f';
            // Three here and one from the loop's own step pass the four characters of the marker.
            // With 4 the character after it would be lost, such as the line end behind the first
            // page of the detail.
            i += 3;
        } else if (shown[i] == '\n') {
            // A line end in a raw literal is a single \n. Where the text starts matters too: the
            // summaries begin right behind the opening parenthesis, so their first byte is a blank
            // of the heading, while the detail begins with a line end and so with CR LF, directly
            // after the summary's form feed.
            out += "\r\n";
        } else {
            // Blanks go through untouched, which keeps the columns in place. The percentages show
            // the rounding expected in them: the Bears' 27 of 35 passes print as 77.1, the
            // Narwhals' 21 of 30 as 70.0.
            out += shown[i];
        }
    }
    // Each line end makes the result one character longer than the text shown, each marker three
    // shorter: "a", a line end and <FF> are six characters and come out as four, namely a, CR, LF
    // and the form feed. Lengths or offsets counted in the literals therefore do not fit the
    // result.
    return out;
}

// Summary, 3600 seconds: three period columns.
inline const std::string SmallSummary3600 = boxText(R"(                                 GAME SUMMARY
                                    Game 7

SCORING       1  2  3   T      PPA PPG  FOW FOL   SHOTS ON GOAL  1  2  3   T
------------ -- -- --  --      --- ---  --- ---   ------------- -- -- --  --
Bears         1  0  1   2        3   1   12   9   Bears         10 12  8  30
Narwhals      0  1  0   1        2   0    9  12   Narwhals       9  8  8  25

                   Corner Battles    Time of Possession by Zone        Passing
Other stats   Hits   Won  % Won   Offensive Neutral Defensive Total  Comp %Comp
------------  ----   ---  -----   --------- ------- --------- -----  ---- -----
Bears            5     6   50.0     10:00    08:20    11:40   30:00    27  77.1
Narwhals         9     6   50.0     11:40    08:20    10:00   30:00    21  70.0

GOALS ALLOWED   1  2  3   T                      SHOTS FACED     1  2  3   T
-------------  -- -- --  --                      -------------  -- -- --  --
Charlie         0  1  0   1                      Charlie         9  8  8  25
Foxtrot         1  0  0   1                      Foxtrot        10 12  7  29

                                     GOALS
                                     -----
   # TEAM PER  TIME  PLAYER        GOAL#  ASSIST #1      ASSIST #2      TYPE
  -- ---- --- -----  ------------- -----  -------------  -------------  ------
   1  KOD  1  01:41  Alpha           24   Bravo                         PPG
   2  BAF  2  07:49  Echo             8                                 SHG
   3  KOD  3  19:50  Bravo            5   Alpha          Charlie        EST/EN

                                   PENALTIES
                                   ---------
  PER  TIME TEAM  PLAYER        PIM MINORS MAJORS  MISC.  MATCH  GMISC  GRMIS
  --- ----- ----  ------------- --- ------ ------ ------ ------ ------ ------
   1  08:58  KOD  Bravo          12      2      0     10      0      0      0
   1  08:58  BAF  Echo            2      2      0      0      0      0      0
   3  05:00  BAF  Delta           5      0      5      0      0      0      0
<FF>)");

// Summary, 3601 seconds: the overtime column.
inline const std::string SmallSummary3601 = boxText(R"(                                 GAME SUMMARY
                                    Game 7

SCORING       1  2  3 OT   T   PPA PPG  FOW FOL   SHOTS ON GOAL  1  2  3 OT   T
------------ -- -- -- --  --   --- ---  --- ---   ------------- -- -- -- --  --
Bears         1  0  1  0   2     3   1   12   9   Bears         10 12  8  0  30
Narwhals      0  1  0  0   1     2   0    9  12   Narwhals       9  8  8  0  25

                   Corner Battles    Time of Possession by Zone        Passing
Other stats   Hits   Won  % Won   Offensive Neutral Defensive Total  Comp %Comp
------------  ----   ---  -----   --------- ------- --------- -----  ---- -----
Bears            5     6   50.0     10:00    08:20    11:40   30:00    27  77.1
Narwhals         9     6   50.0     11:40    08:20    10:01   30:01    21  70.0

GOALS ALLOWED   1  2  3 OT   T                   SHOTS FACED     1  2  3 OT   T
-------------  -- -- -- --  --                   -------------  -- -- -- --  --
Charlie         0  1  0  0   1                   Charlie         9  8  8  0  25
Foxtrot         1  0  0  0   1                   Foxtrot        10 12  7  0  29

                                     GOALS
                                     -----
   # TEAM PER  TIME  PLAYER        GOAL#  ASSIST #1      ASSIST #2      TYPE
  -- ---- --- -----  ------------- -----  -------------  -------------  ------
   1  KOD  1  01:41  Alpha           24   Bravo                         PPG
   2  BAF  2  07:49  Echo             8                                 SHG
   3  KOD  3  19:50  Bravo            5   Alpha          Charlie        EST/EN

                                   PENALTIES
                                   ---------
  PER  TIME TEAM  PLAYER        PIM MINORS MAJORS  MISC.  MATCH  GMISC  GRMIS
  --- ----- ----  ------------- --- ------ ------ ------ ------ ------ ------
   1  08:58  KOD  Bravo          12      2      0     10      0      0      0
   1  08:58  BAF  Echo            2      2      0      0      0      0      0
   3  05:00  BAF  Delta           5      0      5      0      0      0      0
<FF>)");

// What the Detailed kind adds after the summary, 3600 seconds.
inline const std::string SmallDetail3600 = boxText(R"(
                                  GAME DETAIL
                                    Game 7

Kodiak Bears
----------------------------- -- GOALS --         FO FO       Fight
PLAYER       MIN GL AS PT SOG PP SH GW GT +/- PIM  W  L BS HT W L D CW CL  PC PI
------------ --- -- -- -- --- -- -- -- -- --- --- -- -- -- -- - - - -- -- --- --
Alpha         21  1  1  2   5  0  0  0  0   1   0 12  9  0  3 0 0 0  4  2  15  5
Bravo         19  1  1  2   4  0  0  0  0   1  12  0  0  0  2 0 0 0  2  3  10  3
Charlie       60  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   2  0
Backup         0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0

 TOTALS       60  2  2  4  30  1  0  0  0   2   6 12  9  0  5 0 0 0  6  6  27  8

               -- GOALTENDING --
PLAYER         SV GA W L T EN SO
-------------  -- -- - - - -- --
Charlie        24  1 1 0 0  0  0
Backup          0  0 0 0 0  0  0

 TOTALS        24  1 1 0 0  0  0
<FF>



Baffin Bay Narwhals
----------------------------- -- GOALS --         FO FO       Fight
PLAYER       MIN GL AS PT SOG PP SH GW GT +/- PIM  W  L BS HT W L D CW CL  PC PI
------------ --- -- -- -- --- -- -- -- -- --- --- -- -- -- -- - - - -- -- --- --
Delta         22  0  0  0   6  0  0  0  0  -1   5  9 12  0  4 0 0 0  3  5  12  6
Echo          24  1  0  1   3  0  0  0  0   0   2  0  0  0  5 0 0 0  3  2   8  2
Foxtrot       59  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   1  1
Golf           0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0
               0  0  0  0   0  0  0  0  0   0   0  0  0  0  0 0 0 0  0  0   0  0

 TOTALS       60  1  0  1  25  0  0  0  0  -1  12  9 12  0  9 0 0 0  6  6  21  9

               -- GOALTENDING --
PLAYER         SV GA W L T EN SO
-------------  -- -- - - - -- --
Foxtrot        28  1 0 1 0  1  0

 TOTALS        28  2 0 1 0  1  0
<FF>)");

} // namespace vkrtest
