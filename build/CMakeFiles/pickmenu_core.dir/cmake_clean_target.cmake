file(REMOVE_RECURSE
  "libpickmenu_core.a"
)
