architecture
architecture body
architecture rtl of name is begin end architecture rtl;
