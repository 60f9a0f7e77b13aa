@ECHO OFF
REM A menu in a batch file. PICKMENU answers with its exit code, and
REM IF ERRORLEVEL n holds for n and every higher code: test the highest first.
REM After SET ACCESSIBLE=1 it writes numbered lines for a screen reader
REM instead of the box, and the user types the number.
CLS
PICKMENU 12 40 1 7 "Main menu" Letters Sums Games
IF ERRORLEVEL 255 GOTO CANCEL
IF ERRORLEVEL 254 GOTO WRONG
IF ERRORLEVEL 3 GOTO GAMES
IF ERRORLEVEL 2 GOTO SUMS
IF ERRORLEVEL 1 GOTO LETTERS
ECHO Nobody chose within five minutes.
GOTO END
:CANCEL
ECHO Cancelled.
GOTO END
:WRONG
ECHO PICKMENU was called wrongly.
GOTO END
:GAMES
ECHO Games chosen.
GOTO END
:SUMS
ECHO Sums chosen.
GOTO END
:LETTERS
ECHO Letters chosen.
:END
