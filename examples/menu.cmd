@echo off
rem A menu in a command script. pickmenu answers with its exit code, and
rem "if errorlevel n" holds for n and every higher code: test the highest first.
rem After set ACCESSIBLE=1 it writes numbered lines for a screen reader
rem instead of the box, and the user types the number.
cls
pickmenu 12 40 1 7 "Main menu" Letters Sums Games
if errorlevel 255 goto cancel
if errorlevel 254 goto wrong
if errorlevel 3 goto games
if errorlevel 2 goto sums
if errorlevel 1 goto letters
echo Nobody chose within five minutes.
goto end
:cancel
echo Cancelled.
goto end
:wrong
echo pickmenu was called wrongly.
goto end
:games
echo Games chosen.
goto end
:sums
echo Sums chosen.
goto end
:letters
echo Letters chosen.
:end
