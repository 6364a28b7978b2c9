cdata
CDATA section
<![CDATA[ ]]>
