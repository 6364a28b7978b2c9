entity
entity declaration
entity name is port (clk : in std_logic; rst : in std_logic); end entity name;
