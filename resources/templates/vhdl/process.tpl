process
clocked process
process (clk) begin if rising_edge(clk) then end if; end process;
