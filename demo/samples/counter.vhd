-- A small synchronous counter with a load input and a terminal-count flag.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter is
    generic (
        WIDTH : natural := 8
    );
    port (
        clk      : in  std_logic;
        reset    : in  std_logic;
        load     : in  std_logic;
        enable   : in  std_logic;
        value_in : in  unsigned(WIDTH - 1 downto 0);
        count    : out unsigned(WIDTH - 1 downto 0);
        terminal : out std_logic
    );
end entity counter;

architecture rtl of counter is
    signal current : unsigned(WIDTH - 1 downto 0) := (others => '0');
begin
    process (clk)
    begin
        if rising_edge(clk) then
            if reset = '1' then
                current <= (others => '0');
            elsif load = '1' then
                current <= value_in;
            elsif enable = '1' then
                current <= current + 1;
            end if;
        end if;
    end process;

    count    <= current;
    terminal <= '1' when current = (current'range => '1') else '0';
end architecture rtl;
