@ECHO OFF
REM A menu that answers by itself, as CHOICE /T 10 /D 2 does: the bar starts
REM on Sums, and after 10 seconds without a choice the batch file takes Sums.
CLS
SET PICKMENU_DEFAULT=2
SET PICKMENU_TIMEOUT=10
PICKMENU 12 40 1 7 "Main menu" Letters Sums Games
IF ERRORLEVEL 255 GOTO CANCEL
IF ERRORLEVEL 254 GOTO WRONG
IF ERRORLEVEL 3 GOTO GAMES
IF ERRORLEVEL 2 GOTO SUMS
IF ERRORLEVEL 1 GOTO LETTERS
ECHO Nobody chose: Sums, as the default.
GOTO SUMS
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
REM Unset again: the next menu of this session waits as usual.
SET PICKMENU_DEFAULT=
SET PICKMENU_TIMEOUT=
