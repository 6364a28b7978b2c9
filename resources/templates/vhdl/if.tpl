if
if statement
if condition then elsif condition then else end if;
