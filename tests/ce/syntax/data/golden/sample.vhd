-- Counter with synchronous reset
library ieee;
use ieee.std_logic_1164.all;

entity Counter is
  generic (WIDTH : natural := 8);
  port (clk, rst : in std_logic;
        q : out unsigned(WIDTH-1 downto 0));
end entity Counter;

architecture rtl of counter is
  signal count : unsigned(q'range) := (others => '0'); /* block
  comment over lines */ constant MAX : integer := 16#FF#;
begin
  process (clk) begin
    if rising_edge(clk) and clk'event then
      if rst = '1' then count <= x"00"; report "reset -- not a comment";
      else count <= count + 1; end if;  -- 1.5e3 stays a comment
    END IF;
  end process;
  q <= count;
end architecture;
