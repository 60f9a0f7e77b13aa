# Empty dependencies file for pickmenu_core.
# This may be replaced when dependencies are built.
