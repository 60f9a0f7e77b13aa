# Empty dependencies file for pickmenu.
# This may be replaced when dependencies are built.
