library
IEEE library clause
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
