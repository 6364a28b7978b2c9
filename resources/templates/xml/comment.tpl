comment
comment
<!--  -->
