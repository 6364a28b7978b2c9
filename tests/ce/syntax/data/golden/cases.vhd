c <= ''' when q = '1' else '0';
v := std_logic'('1');
w := rec_t'(a, b);
x := T'('0', others => '1');
y := ('(', ')');
a <= 12UX"F"; b <= 8SB"1010"; d <= 7D"99";
e <= X"0F"; f <= b"0101"; g <= 16#FF# + 3;
h <= sig'length + sig'high;
