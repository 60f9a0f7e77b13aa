# The flags that every build of the program shares, host, DOS and Windows
# alike: a warning is an error, and the product code runs without exceptions
# or RTTI (the tests, on GoogleTest, need both and take only the warnings).
set(PICKMENU_WARNING_FLAGS -Wall -Wextra -Werror)
set(PICKMENU_CODE_FLAGS -fno-exceptions -fno-rtti)
