case
case statement
case selector is when choice => when others => null; end case;
